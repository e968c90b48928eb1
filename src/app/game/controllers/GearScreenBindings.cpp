/*
 * Connects the aircraft screens to the ports that drive them: server replies reach the panels
 * through ReplyPorts, and the fleet screen reaches the formation panel through FleetPorts.
 * bindGearSubScreens is the entry and treats the two port sets separately, so one may be absent
 * without losing the other's bindings.
 */
#include "app/game/controllers/GearScreenBindings.h"

#include "app/game/controllers/PlaneSystem.h"
#include "app/game/core/io/replies/FleetPorts.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/ui/panel/gear/PlaneBuyOnePanel.h"
#include "app/ui/panel/gear/PlaneBuySelectPanel.h"
#include "app/ui/panel/gear/PlaneBuyTenPanel.h"
#include "app/ui/panel/gear/PlaneFormationPanel.h"
#include "app/ui/panel/gear/PlaneStarupPanel.h"
#include "app/ui/panel/gear/PlaneTeamFormPanel.h"

namespace kh {

namespace {

// The panels are bound by static functions, so no panel has to exist yet when this runs.
void bindAircraft(ReplyPorts& r) {
    auto& f = r.PlaneFormationPanel;
    f.open.bind([] { PlaneFormationPanel::open(); });
    f.close.bind(PlaneFormationPanel::onCloseBtnClicked);
    f.refreshPlane.bind(PlaneFormationPanel::refreshPlane);
    auto& s = r.PlaneScreens;
    s.buySelectClose.bind(PlaneBuySelectPanel::onCloseBtnClicked);
    s.buyOneOpen.bind([](int type, const std::vector<int>& got) { PlaneBuyOnePanel::open(type, got); });
    s.buyTenOpen.bind([](int type, const std::vector<int>& got) { PlaneBuyTenPanel::open(type, got); });
    s.buyOneRefresh.bind(PlaneBuyOnePanel::refreshGet);
    s.buyTenRefresh.bind(PlaneBuyTenPanel::refreshGet);
    s.buyTenShowOne.bind(PlaneBuyTenPanel::showGetOne);
    s.starupRefresh.bind(PlaneStarupPanel::refreshPlane);
    s.starupParticle.bind(PlaneStarupPanel::showParticle);
    s.teamFormRefresh.bind(PlaneTeamFormPanel::refresh);
}

// Whether PlaneSystem exists is tested when the port is asked, not at binding time; without it the
// answer is false and the formation counts as closed.
void bindFleetCalls(FleetPorts& f) {
    // The fleet screen closes the aircraft formation when it takes over.
    f.PlaneSystem.openFormationPanel.bind([] { return PlaneSystem::exists() && PlaneSystem::instance().openFormationPanel; });
    f.PlaneSystem.closeFormationPanel.bind(PlaneFormationPanel::onCloseBtnClicked);
}

}  // namespace

void bindGearSubScreens() {
    if (ReplyPorts::exists()) bindAircraft(ReplyPorts::instance());
    if (FleetPorts::exists()) bindFleetCalls(FleetPorts::instance());
}

}  // namespace kh
