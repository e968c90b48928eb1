/*
 * Opens the rank screen on request, keeps the last rank record for it and sends the rank requests.
 */
#include "app/fleet/MilitarySystem.h"

#include "app/fleet/FleetModelNeeds.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/fleet/screens/MilitaryPanel.h"

namespace kh {

void MilitarySystem::OpenPanel() {
    if (!Open) return;
    // Lowered before the screen opens, so a second call opens nothing.
    Open = false;
    MilitaryPanel::open();
}

void MilitarySystem::setpkgdata(const msg::DseMilitaryRankInfo& pkg) {
    // Stored before the redraw, so a screen reading getpkgdata sees the new record.
    pkgdata_ = pkg;
    MilitaryPanel::refresh();
}

void MilitarySystem::GetDailyReward() {
    // The callback flag is set before the frame shows and the request leaves.
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
    LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::instance().DceMilitaryRankGetDailyReward();
}

void MilitarySystem::DceMilitaryRankUpgrad() {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    SocketSender::instance().DceMilitaryRankUpgrad();
}

void MilitarySystem::requestInfo() {
    SocketSender::instance().DceMilitaryRankInfo();
}

void addMilitaryModules(ModuleSet& set) {
    set.add<MilitarySystem>();
    addMilitaryHomeEntries();
    // The medal model's screen and the rank red dot's reward (FleetModelNeeds).
    addFleetModelNeeds(set);
}

}  // namespace kh
