/*
 * Sends the memorial gift requests and keeps the latest answer in copyPkg, which both info and
 * preview replies update through record. Replies are told apart by event type: info opens or
 * refreshes the main screen, preview opens the reward screen, and a claim shows the gift of the
 * kept day. A claim therefore depends on an earlier info or preview reply for its day.
 */
#include "app/events/ActivityCentennialNavySystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventRewards.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TowerPlotTables.h"

namespace kh {

void ActivityCentennialNavySystem::OpenPanel() {
    ifOpenPanel = true;
    RequestRefresh();
}

void ActivityCentennialNavySystem::RequestRefresh() {
    if (auto* s = rechargekit::sender()) s->RequestCentennialNavy(Info);
}

void ActivityCentennialNavySystem::RequestPreview() {
    if (auto* s = rechargekit::sender()) s->RequestCentennialNavy(Preview);
}

void ActivityCentennialNavySystem::RequestChoose(int day) {
    if (auto* s = rechargekit::sender()) s->RequestCentennialNavy(Claim, day);
}

void ActivityCentennialNavySystem::RequestNewDayRefresh() {
    if (ActivityCentennialNavy::isOpen()) RequestRefresh();
}

// Merges a reply into the kept state: a zero day or flag leaves the old value, while the two lists
// are replaced outright.
void ActivityCentennialNavySystem::record(const msg::DseCentennialNavy& pkg) {
    if (!copyPkg) copyPkg = Kept{};
    auto& k = *copyPkg;
    if (pkg.day() != 0) k.day = pkg.day();
    if (pkg.flag() != 0) k.flag = pkg.flag();
    k.days.assign(pkg.days().begin(), pkg.days().end());
    k.flags.assign(pkg.flags().begin(), pkg.flags().end());
    k.preData.clear();
    // Pairs each day with the flag at the same position and uses 0 where flags run short: days 1,
    // 2, 3 with flags 2, 1 give 1:2, 2:1, 3:0.
    for (std::size_t i = 0; i < k.days.size(); ++i) k.preData[k.days[i]] = i < k.flags.size() ? k.flags[i] : 0;
}

void ActivityCentennialNavySystem::DealData(const msg::DseCentennialNavy& pkg) {
    if (pkg.res() != 0) {
        if (pkg.res() >= 1 && pkg.res() <= 5) reply::toastCode("panel_activity_centennial_navy_res_", pkg.res());
        return;
    }
    switch (pkg.eventtype()) {
        case Info:
            record(pkg);
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivityCentennialNavy::open();
            } else {
                ActivityCentennialNavy::refresh();
            }
            break;
        case Preview:
            record(pkg);
            ActivityCentennialNavyReward::open();
            break;
        case Claim: {
            // Makes sure the dereferences below are valid even if no info came first; the day is
            // then 0.
            if (!copyPkg) copyPkg = Kept{};
            const auto row = NavyMemorialDataLib::getDataById(copyPkg->day);
            if (row) eventrewards::showDrops(rechargekit::giftDrops(row->giftid, 4), 10);
            // Marks today's gift as claimed locally, before the refresh, so no second info request
            // is needed.
            copyPkg->flag = 2;
            ActivityCentennialNavy::refresh();
            break;
        }
        default: break;
    }
}

}  // namespace kh
