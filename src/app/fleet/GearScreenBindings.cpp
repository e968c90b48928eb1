/*
 * Fills the slots of the reply ports with functions of the aircraft and precision-equipment
 * screens. Code that holds only the ports can then open, close or refresh a screen without
 * including its header. One helper serves each of the two screen groups, and both run only when
 * the reply ports exist. The slots get their functions here, so the binding has to run before a
 * slot is called.
 */
#include "app/fleet/GearScreenBindings.h"

#include "app/fleet/screens/MarinePanel.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/fleet/screens/JingGongDetilPanel.h"
#include "app/fleet/screens/JingGongGZPanel.h"
#include "app/fleet/screens/JingGongHCPanel.h"
#include "app/fleet/screens/JingGongKFPanel.h"
#include "app/fleet/screens/JingGongRetiredPanel.h"
#include "app/fleet/screens/JingGongSJPanel.h"
#include "app/fleet/screens/JingGongShipInfoPanel.h"
#include "app/fleet/screens/PlaneBuyOnePanel.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneBuyTenPanel.h"
#include "app/fleet/screens/PlaneFormationPanel.h"
#include "app/fleet/screens/PlaneStarupPanel.h"
#include "app/fleet/screens/PlaneTeamFormPanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"

namespace kh {

namespace {

void bindAircraft(ReplyPorts& r) {
    auto& f = r.PlaneFormationPanel;
    // The lambda gives the slot a call without arguments and drops whatever open() returns;
    // functions that already fit their slot are bound directly.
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
    // The formation takes the place of the fleet screen.
    s.marineClose.bind([] { MarinePanel::close(); });
    s.giftResult.bind(PlaneItemSelectPlane::selectResult);
}

void bindSeiko(ReplyPorts& r) {
    auto& s = r.SeikoScreens;
    s.detilRefresh.bind(JingGongDetilPanel::refreshCurItem);
    s.sjRefresh.bind(JingGongSJPanel::refresCurPanel);
    s.gzRefresh.bind(JingGongGZPanel::refresCurPanel);
    s.gzItemCount.bind(JingGongGZPanel::refreshHavItemCount);
    s.kfRefresh.bind(JingGongKFPanel::refreshCurPanel);
    // The reply message goes on to the screen by const reference and is not copied at this step,
    // so it has to stay alive for the length of the call.
    s.hcOpen.bind([](const msg::DseComposeSeiko& pkg) { JingGongHCPanel::open(pkg); });
    s.retiredOpen.bind([](const msg::DseReductionSeikoInfo& pkg) { JingGongRetiredPanel::open(pkg); });
    s.shipInfoOpen.bind([](const JingGongShipInfoPanel::Rows& rows) { JingGongShipInfoPanel::open(rows); });
}

}  // namespace

void bindGearSubScreens() {
    // The check comes before instance(), which is reached only when the ports exist.
    if (ReplyPorts::exists()) {
        bindAircraft(ReplyPorts::instance());
        bindSeiko(ReplyPorts::instance());
    }
}

}  // namespace kh
