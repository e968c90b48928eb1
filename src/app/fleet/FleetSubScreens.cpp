// The bindings of the fleet's smaller screens: the ship, formation, profile,
// part and atlas screens answer the fleet ports, the reply ports and the
// fleet's ports module that the home port, the battle and the tick call them by.

#include "app/fleet/FleetModules.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationGetPanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/fleet/screens/ShipScreens.h"

namespace kh {

void bindFleetSubScreens(FleetPorts& p) {
    p.TrainPanel.refresh.bind([] { TrainPanel::refresh(); });
    // The ship's own screen shows a training and a part's upgrade too.
    p.TrainPanel.Wind_Words.bind([](int res, int type) {
        TrainPanel::Wind_Words(res, type);
        MarineShipPanel::trained(res);
    });
    p.SkillPanel.Wind_Words.bind(SkillPanel::Wind_Words);
    p.SkillUpResultPanel.new_.bind([](const msg::DseUpgradeSkill& pkg) { SkillUpResultPanel::new_(pkg); });
    p.MarineAllUpgradeResultPanel.new_.bind(
        [](int kind, const msg::DseUpgradeShip& pkg) { MarineAllUpgradeResultPanel::new_(kind, pkg); });
    p.MarineAllUpgradeResultForPartsPanel.new_.bind(MarineAllUpgradeResultForPartsPanel::new_);
    p.FormationUpdatePanel.updateUI.bind(FormationUpdatePanel::updateUI);
    p.FormationUpdatePanel.showParticle.bind(FormationUpdatePanel::showParticle);
    p.FormationUpgrade.new_.bind([](int level) { FormationUpgrade::new_(level); });
    p.PersonInfPanel.new_.bind(PersonInfPanel::new_);

    p.PartsChangePanel.ShowWord.bind(PartsChangePanel::ShowWord);
    p.PartsChangePanel.ChangeSuccess.bind(PartsChangePanel::ChangeSuccess);
    p.PartsChangePanel.Wind_Words.bind(PartsChangePanel::Wind_Words);
    p.PartsDetailPanel.ShowWord.bind(PartsDetailPanel::ShowWord);
    p.PartsDetailPanel.UnequipSuccess.bind(PartsDetailPanel::UnequipSuccess);
    p.PartsDetailPanel.Wind_Words.bind(PartsDetailPanel::Wind_Words);
    p.PartsUpgradePanel.Wind_Words.bind([](int res) {
        PartsUpgradePanel::Wind_Words(res);
        MarineShipPanel::partUpgraded(res);
    });
    p.PartsTransformPanel.Wind_Words.bind(PartsTransformPanel::Wind_Words);
    p.PartsRevolvePanel.Wind_Words_Revolve.bind(PartsRevolvePanel::Wind_Words_Revolve);

    p.AtlasScreens.upgradeParticle.bind(AtlasCollectUpgrade::showParticle);
    p.AtlasScreens.bagTenOpen.bind([](const msg::DropList& drops, int kind) { BagTenOpenPanel::new_(drops, kind); });
    // A blueprint collected during a battle is announced when the battle is over.
}

void bindFleetSubScreenReplyPorts(ReplyPorts& p) {
    // The one reward display serves the other families' rewards too.
    p.DayMissionScreens.bagTenOpen.bind([](const msg::DropList& drops, int kind) { BagTenOpenPanel::new_(drops, kind); });
    p.SweepScreens.bagTenOpen.bind([](const msg::DropList& drops) { BagTenOpenPanel::new_(drops, 0); });
    p.PlaneScreens.showPlaneMsg.bind(AtlasMainPanel::showPlaneMsg);
    p.MedalScreens.showMedalMsg.bind(AtlasMainPanel::showMedalMsg);
    p.MarineSystem.allUpgradeResult.bind(
        [](int kind, const msg::DseUpgradeCaptain& pkg) { MarineAllUpgradeResultPanel::new_(kind, pkg); });
    p.SeikoScreens.allUpgradeResult.bind(MarineAllUpgradeResultForSeikoPanel::new_);
}

}  // namespace kh
