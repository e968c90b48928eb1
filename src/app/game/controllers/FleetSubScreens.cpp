// The bindings of the fleet's smaller screens: the ship, formation, profile,
// part and atlas screens answer the fleet ports, the reply ports and the
// home port's names that the replies and the tick call them by.

#include "app/game/controllers/BattleSystem.h"
#include "app/game/controllers/FleetModules.h"
#include "app/game/controllers/MarineSystem.h"
#include "app/game/controllers/ShipSystem.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/replies/FleetPorts.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/fleet/AtlasMainPanel.h"
#include "app/ui/panel/fleet/AtlasScreens.h"
#include "app/ui/panel/fleet/DockPanel.h"
#include "app/ui/panel/fleet/FormationGetPanel.h"
#include "app/ui/panel/fleet/PartScreens.h"
#include "app/ui/panel/fleet/PersonInfPanel.h"
#include "app/ui/panel/fleet/ShipScreens.h"

namespace kh {

void bindFleetSubScreens(FleetPorts& p) {
    p.TrainPanel.refresh.bind([] { TrainPanel::refresh(); });
    p.TrainPanel.Wind_Words.bind(TrainPanel::Wind_Words);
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
    p.PartsUpgradePanel.Wind_Words.bind(PartsUpgradePanel::Wind_Words);
    p.PartsTransformPanel.Wind_Words.bind(PartsTransformPanel::Wind_Words);
    p.PartsRevolvePanel.Wind_Words_Revolve.bind(PartsRevolvePanel::Wind_Words_Revolve);

    p.AtlasScreens.upgradeParticle.bind(AtlasCollectUpgrade::showParticle);
    p.AtlasScreens.bagTenOpen.bind([](const msg::DropList& drops, int kind) { BagTenOpenPanel::new_(drops, kind); });
    // A blueprint collected during a battle is announced when the battle is over.
    p.BattleSystem.isStart.bind([] { return BattleSystem::exists() && BattleSystem::instance().isStart; });
}

void bindFleetSubScreenReplyPorts(ReplyPorts& p) {
    p.PersonInfPanel.refresh.bind([] { PersonInfPanel::refresh(); });
    // The one reward display serves the other families' rewards too.
    p.DayMissionScreens.bagTenOpen.bind([](const msg::DropList& drops, int kind) { BagTenOpenPanel::new_(drops, kind); });
    p.SweepScreens.bagTenOpen.bind([](const msg::DropList& drops) { BagTenOpenPanel::new_(drops, 0); });
    p.PlaneScreens.showPlaneMsg.bind(AtlasMainPanel::showPlaneMsg);
    p.MedalScreens.showMedalMsg.bind(AtlasMainPanel::showMedalMsg);
    p.MarineSystem.allUpgradeResult.bind(
        [](int kind, const msg::DseUpgradeCaptain& pkg) { MarineAllUpgradeResultPanel::new_(kind, pkg); });
}

void bindFleetSubScreenScenePorts(ScenePorts& p) {
    p.bind("PersonInfPanel.SetPersonInfPanel_baseui", [](const ScenePorts::Args& a) -> long long {
        PersonInfPanel::SetPersonInfPanel_baseui(!a.empty() && a[0] != 0);
        return 0;
    });
    p.bind("PersonInfPanel.SetPersonInfPanel_Open", [](const ScenePorts::Args& a) -> long long {
        PersonInfPanel::SetPersonInfPanel_Open(!a.empty() && a[0] != 0);
        return 0;
    });
    p.bind("PersonInfPanel.update", [](const ScenePorts::Args&) -> long long {
        PersonInfPanel::update();
        return 0;
    });
    // The end of a battle shows the atlas notices kept while it ran.
    p.bind("AtlasMainPanel.hasPkg", [](const ScenePorts::Args&) -> long long { return AtlasMainPanel::hasPkg() ? 1 : 0; });
    p.bind("AtlasMainPanel.showMsg", [](const ScenePorts::Args&) -> long long {
        AtlasMainPanel::showPending();
        return 0;
    });
    p.bind("AtlasMainPanel.clearPkg", [](const ScenePorts::Args&) -> long long {
        AtlasMainPanel::clearPkg();
        return 0;
    });
    // A formation learnt in a battle is shown when the battle's results are.
    p.bind("FormationGetPanel.new", [](const ScenePorts::Args& a) -> long long {
        FormationGetPanel::new_(a.empty() ? 0 : static_cast<int>(a[0]));
        return 0;
    });
    // The stage tower's "adjust the fleet": the fleet screen, asked for as the home port asks.
    p.bind("MarinePanel.new", [](const ScenePorts::Args&) -> long long {
        if (!MarineSystem::exists()) return 0;
        if (LoadingFrame::exists()) {
            LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
            LoadingFrame::instance().LoadingFrame_Show();
        }
        MarineSystem::instance().SetMarineSystem_Open(true);
        return 0;
    });
    // A task's shortcut to the dock on a tab: the dock's lists as the dock
    // building asks for them, with the shortcut's captain and bag lists first.
    p.bind("DockSystem.open", [](const ScenePorts::Args& a) -> long long {
        if (!SocketSender::exists() || !ShipSystem::exists()) return 0;
        auto& s = SocketSender::instance();
        s.DceCaptainPieceList();
        s.DceCaptainData();
        s.getBagItemData();
        s.getPaperList();
        s.getShipList();
        s.getSoliderList();
        s.DceCaptainList();
        ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
        DockPanel::setChageTag(a.empty() ? 1 : static_cast<int>(a[0]));
        scenekit::port("DecorationListSystem.onEnterRequest");
        s.GetSeikoList();
        return 0;
    });
    p.bind("SkillPanel.refresSkillTimes", [](const ScenePorts::Args&) -> long long {
        SkillPanel::refresSkillTimes();
        return 0;
    });
}

}  // namespace kh
