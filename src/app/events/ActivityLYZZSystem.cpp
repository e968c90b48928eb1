/*
 * Asks for the plane event's state with operation 0, receives the plane with operation 1, and
 * keeps whether the player has recharged and received. Whether the screen is open is asked of the
 * panel itself, so there is no flag to keep in step.
 */
#include "app/events/ActivityLYZZSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GuildEventKit.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"

namespace kh {

void ActivityLYZZSystem::requestInfo() {
    scenekit::send([](SocketSender& s) { s.DceAirPlaneFly(0); });
}

bool ActivityLYZZSystem::OpenPanel() const { return ActivityLYZZPanel::isOpen(); }

void ActivityLYZZSystem::OpenPanelFunc() {
    if (!OpenPanel()) ActivityLYZZPanel::new_();
}

void ActivityLYZZSystem::closePanel() {
    if (OpenPanel()) ActivityLYZZPanel::onCloseBtnClicked();
}

void ActivityLYZZSystem::requestReceive() {
    scenekit::send([](SocketSender& s) { s.DceAirPlaneFly(1); });
}

long long ActivityLYZZSystem::getGem() const { return guildevent::para(kId, 1); }

int ActivityLYZZSystem::getPlaneId() const {
    const auto rows = GiftDataLib::getListByGiftId(static_cast<int>(guildevent::para(kId, 2)));
    // An empty list or a null first row gives 0; the emptiness test has to precede front().
    return rows.empty() || !rows.front() ? 0 : rows.front()->item;
}

void ActivityLYZZSystem::SetPkgData(const msg::DseAirPlaneFly& pkg) {
    if (pkg.res() != 0) return;
    isRecharged = pkg.recharge();
    isReceived = pkg.award();
    // Both flags are stored first, so the redraw after a receipt can show the new state; an info
    // reply redraws nothing here.
    if (pkg.op_type() == 1) ActivityLYZZPanel::refreshItems();
}

}  // namespace kh
