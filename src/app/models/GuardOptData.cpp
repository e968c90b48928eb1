/*
 * Turns each guard record from the server into the state the screens read, working out from the
 * clock how far an automatic sweep has got. A new record replaces the state first, and then the
 * open screen is redrawn or a requested one is opened. A sweep found finished also triggers a
 * closing request, and the flag set with it links that request to its reply handler.
 */
#include "app/models/GuardOptData.h"

#include "app/models/ServerClock.h"
#include "app/models/needs/CampaignNeeds.h"
#include "app/models/needs/RequestsNeeds.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh {

GuardOptData::State GuardOptData::buildState(const msg::DseEnterGuard& record) {
    State s;
    s.data = record;
    if (record.sweeptime() != 0) {
        // Both end stages count: a sweep from 5 to 9 is 5 stages, so 90 seconds at 18 each.
        const long long total = static_cast<long long>(record.sweepend() - record.sweepstart() + 1) * kSecondsPerStage;
        long long elapsed = ServerClock::instance().getOldServerTime() - record.sweeptime();
        // A server clock still behind the start time would otherwise give a remaining time above
        // the total and a stage before the sweep's start.
        if (elapsed < 0) elapsed = 0;
        const long long remaining = total - elapsed;
        if (remaining > 0) {
            s.isInSkip = true;
            modelneeds::Campaign::get().setGuardOilFieldDiffTime(remaining);
            // The stage shown is the last one completed. In a sweep from 5 to 9 with 40 seconds
            // gone, 40 / 18 gives 2, so the stage is 5 - 1 + 2 = 6.
            s.data.set_curstage(record.sweepstart() - 1 + static_cast<int>(elapsed / kSecondsPerStage));
        } else {
            s.isInSkip = false;
            const auto sweep = std::make_tuple(record.sweeptime(), record.sweepstart(), record.sweepend());
            // A finished sweep is closed once; when the request or its reply was
            // lost (a reconnect), the next arrival of the same sweep sends it again.
            // The request function raises the loading frame.
            if (closedSweep_ != sweep || waitingStageReply_) {
                closedSweep_ = sweep;
                waitingStageReply_ = true;
                modelneeds::Requests::get().guardStage(0, false);
            }
            s.data.set_curstage(record.sweepend());
        }
    }
    // Two free attacks plus the bought ones, less both kinds used: 3 bought, 1 free and 1 bought
    // one used leave 2 + 3 - 1 - 1 = 3.
    s.battleTimes = 2 + record.buychangecnt() - record.changecnt() - record.costbuychangecnt();
    s.resetTimes = 2 + record.buyresetcount() - record.resetcount();
    return s;
}

void GuardOptData::processGuardData(const msg::DseEnterGuard& record) {
    state_ = buildState(record);
    if (isOpen_) {
        modelneeds::Campaign::get().updateGuardOilField();
    } else if (isNeedOpen_) {
        modelneeds::Campaign::get().openGuardOilField();
        // The wish to open is used up here, so a later record does not open the screen again.
        isNeedOpen_ = false;
    }
}

void GuardOptData::processGuardRank(const msg::DseRankList& rank) {
    rank_ = rank;
    modelneeds::Campaign::get().openGuardOilRank();
}

void GuardOptData::onGuardStageReply() {
    // Replies to stage requests made elsewhere must not hide a loading frame this model is not
    // waiting on.
    if (!waitingStageReply_) return;
    waitingStageReply_ = false;
    if (auto* frame = LoadingFrame::find()) frame->LoadingFrame_Hide();
}

}  // namespace kh
