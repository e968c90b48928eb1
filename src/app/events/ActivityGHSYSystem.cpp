/*
 * Sends flower requests and stores what the replies say about score, rank and free times. Both the
 * info and the giving reply refresh the stored figures, but only a giving reply updates the drops
 * and drives the panel from here. Prices, the level and the gold come from the event's parameters
 * on each call, so nothing is cached.
 */
#include "app/events/ActivityGHSYSystem.h"
#include "app/base/SceneKit.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GuildEventKit.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivityGHSYSystem::requestInfo() {
    scenekit::send([](SocketSender& s) { s.DceShineTimesAction(1); });
}

bool ActivityGHSYSystem::OpenPanel() const { return ActivityGHSYPanel::isOpen(); }

void ActivityGHSYSystem::OpenPanelFunc() {
    if (!OpenPanel()) ActivityGHSYPanel::new_();
}

void ActivityGHSYSystem::closePanel() {
    if (OpenPanel()) ActivityGHSYPanel::onCloseBtnClicked();
}

void ActivityGHSYSystem::SetPkgData(const msg::DseShineTimesAction& pkg) {
    if (pkg.res() != 0) return;
    // Replies with another operation are ignored whole, leaving the stored figures alone.
    if (pkg.opt() != 1 && pkg.opt() != 2) return;
    freeTimes = pkg.freetimes();
    rankList.assign(pkg.rankdata().begin(), pkg.rankdata().end());
    score = pkg.score();
    rank = pkg.rank();
    gaojijianghun = pkg.seniorcaptain();
    // An info reply ends here. The figures are already stored, so the label and rank refreshes
    // below show the new values.
    if (pkg.opt() != 2) return;
    dropList = pkg.droplist();
    ActivityGHSYPanel::showAward(pkg.flower(), pkg.tengive());
    ActivityGHSYPanel::refreshLabel();
    ActivityGHSYPanel::refreshRank();
    reply::toast("panel_ActivityGHSY_getGold", {getGold(pkg.tengive())});
}

void ActivityGHSYSystem::sendFlower(int flowerType, bool isTen) {
    scenekit::send([&](SocketSender& s) { s.DceShineTimesAction(2, flowerType, isTen); });
}

void ActivityGHSYSystem::RequestNewDayRefresh() {
    if (OpenPanel() && guildevent::online(kId)) requestInfo();
}

long long ActivityGHSYSystem::enterLevel() const { return guildevent::para(kId, 1); }
long long ActivityGHSYSystem::CostOneTime() const { return guildevent::para(kId, 3); }
long long ActivityGHSYSystem::CostTenTimes() const { return guildevent::para(kId, 4); }
// Parameter 11 holds the gold of a ten-flower giving, 10 that of a single one.
long long ActivityGHSYSystem::getGold(bool isTen) const { return guildevent::para(kId, isTen ? 11 : 10); }

}  // namespace kh
