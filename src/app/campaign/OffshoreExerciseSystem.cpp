/*
 * Runs the offshore exercise by sending numbered commands and copying the counters from the
 * replies. Commands 0 to 5 load the data, start a run, buy a run, fight, sweep and reset, and
 * DealData chooses the screen change by the same numbers. Data requests come in a visible and a
 * silent form that look alike to the server, so a queue remembers which is which and must gain one
 * entry for each command 0 sent.
 */
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/PveHubCards.h"

#include <algorithm>

#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TowerPlotTables.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "platform/Log.h"

namespace kh {

namespace {
void request(int cmd) {
    scenekit::send([cmd](SocketSender& s) { s.RequestOffshoreExercise(cmd); });
}
}  // namespace

std::pair<bool, std::string> OffshoreExerciseSystem::OffshoreExerciseCanUse() const {
    if (pve::playerLevel() >= kEnterLevel) return {true, {}};
    return {false, reply::text("panel_offshore_exercise_level_not_enough", {static_cast<long long>(kEnterLevel)})};
}

void OffshoreExerciseSystem::enter() {
    auto [usable, reason] = OffshoreExerciseCanUse();
    if (!usable) {
        reply::toast(reason);
        return;
    }
    RequsetData();
}

// The entry goes into the queue before the request is sent, so a reply always finds it.
void OffshoreExerciseSystem::RequsetData() {
    askData.push_back(false);
    request(0);
}

void OffshoreExerciseSystem::RequestSilentData() {
    askData.push_back(true);
    request(0);
}

void OffshoreExerciseSystem::RequesStartExercise() { request(1); }
void OffshoreExerciseSystem::RequestBuyExerciseTimes() { request(2); }

// The fight is for the stage after the current one: at 12 it is stage 13, kept in
// nowFightingStage. At the last stage of the table nothing is sent.
void OffshoreExerciseSystem::ReqeustEnterBattle() {
    if (curstage >= OffshoreExerciseDataLib::getMax()) {
        reply::toast("panel_offshore_exercise_end");
        return;
    }
    nowFightingStage = curstage + 1;
    request(3);
}

void OffshoreExerciseSystem::RequestSweep() { request(4); }
void OffshoreExerciseSystem::RequestReset() { request(5); }

void OffshoreExerciseSystem::DealData(const msg::DseAlloyTowerOpt& pkg) {
    // Each data reply answers the oldest data request, whatever its result.
    const bool silent = pkg.cmd() == 0 && isAskData();
    // Popped only after silent has been read from the front. A data reply with an empty queue is
    // treated as visible and opens the panel.
    if (pkg.cmd() == 0 && !askData.empty()) askData.pop_front();
    if (pkg.res() != 0) {
        ShowError(pkg.res());
    } else {
        // The reply to a purchase is not copied into the counters. It leads to a start request,
        // whose reply brings them.
        if (pkg.cmd() != 2) {
            curstage = pkg.curstage();
            maxstage = pkg.maxstage();
            changecnt = pkg.changecnt();
            resetcount = pkg.resetcount();
            buyresetcount = pkg.buyresetcount();
            IfStart = pkg.flag();
        }
        switch (pkg.cmd()) {
            case 0:
                if (!silent) OffshoreExercisePanel::open();
                else OffshoreExercisePanel::refreshInfo();
                break;
            case 1:
            case 4: OffshoreExercisePanel::enterExercise(); break;
            case 2: RequesStartExercise(); break;
            case 5:
                OffshoreExercisePanel::refreshInfo();
                OffshoreExercisePanel::returnDesPage();
                break;
            default: break;
        }
    }
    // The hub card is refreshed after a refused reply as well.
    ActiveGamePanel::refreshCard("offshore");
}

void OffshoreExerciseSystem::DealRankPkg(const msg::DseRankList& pkg) {
    rankData.keep(pkg);
    OffshoreExerciseRankPanel::open();
}

// Only codes 1 to 5 are shown to the player; others go to the log.
void OffshoreExerciseSystem::ShowError(int code) {
    if (code >= 1 && code <= 5) reply::toastCode("panel_offshore_exercise_result_", code);
    else platform::logWarning("offshore exercise: result " + std::to_string(code));
}

void OffshoreExerciseSystem::EnterExercisePage() {
    IfDirectEnter = true;
    openExerciseOverHub();
}

// With 1 bought, an allowance of 2 and 2 used, 1 run is left. A VIP level without a row gives no
// allowance.
int OffshoreExerciseSystem::runsLeft() const {
    const int vip = PlayerOptData::instance().getViplevel();
    auto row = ViplDataLib::getDataBylevel(vip);
    return std::max(0, buyresetcount + (row ? row->offshoredrilltimes : 0) - resetcount);
}

}  // namespace kh
