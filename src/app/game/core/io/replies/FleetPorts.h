#pragma once
// The operations that the fleet's reply families (ships, blueprints, parts)
// and the fleet controllers call on modules that are not built yet: the
// training, skill, refit and result screens, the captain, seiko and alloy
// screens, the shop's draw screens, the plunder controller, the tutorial's
// checkpoints and the campaign's stage lists. Each is a StandIn named
// "Owner.operation" (see StandIn.h); the owner binds it when it is built.
// The fleet's own screens and controllers are called directly; its smaller
// screens (training, skills, results, formations, the profile, the part and
// atlas sub-screens) bind their names in FleetSubScreens.cpp.

#include <string>
#include <vector>

#include "app/game/core/io/replies/StandIn.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class FleetPorts : public Module<FleetPorts> {
public:
    // ---- ship screens of later features ----
    struct {
        StandIn<void()> refresh{"TrainPanel.refresh"};
        StandIn<void(int, int)> Wind_Words{"TrainPanel.Wind_Words"};
    } TrainPanel;
    struct {
        StandIn<void(int, bool)> Wind_Words{"SkillPanel.Wind_Words"};
    } SkillPanel;
    struct {
        StandIn<void(const msg::DseUpgradeSkill&)> new_{"SkillUpResultPanel.new"};
    } SkillUpResultPanel;
    struct {
        StandIn<void(int, const msg::DseUpgradeShip&)> new_{"MarineAllUpgradeResultPanel.new"};
    } MarineAllUpgradeResultPanel;
    struct {
        StandIn<void(const msg::DseUpgradeParts&)> new_{"MarineAllUpgradeResultForPartsPanel.new"};
    } MarineAllUpgradeResultForPartsPanel;
    struct {
        StandIn<void()> updateUI{"FormationUpdatePanel.updateUI"}, showParticle{"FormationUpdatePanel.showParticle"};
    } FormationUpdatePanel;
    struct {
        StandIn<void(int)> new_{"FormationUpgrade.new"};
    } FormationUpgrade;

    // ---- screens refreshed after every fleet-position list ----
    struct {
        StandIn<void()> new_{"PersonInfPanel.new"};
    } PersonInfPanel;
    struct {
        StandIn<void()> ShowChangeNum{"AlloySystem.ShowChangeNum"};
    } AlloySystem;
    struct {
        StandIn<void()> refreshCurItem{"JingGongDetilPanel.refreshCurItem"};
    } JingGongDetilPanel;
    struct {
        StandIn<void()> addItemToJianzhangPeizhiList{"AllCaptainPanel.addItemToJianzhangPeizhiList"};
    } AllCaptainPanel;
    struct {
        StandIn<void(const msg::DseGetTactic&)> setFightShipData{"ZonghengSystem.setFightShipData"};
    } ZonghengSystem;
    struct {
        // The aircraft formation screen is open; its close button handler closes it.
        StandIn<bool()> openFormationPanel{"PlaneSystem.openFormationPanel", false};
        StandIn<void()> closeFormationPanel{"PlaneSystem.closeFormationPanel"};
    } PlaneSystem;

    // The rune screen of a ship (instance id), from the dock card's rune mark.
    struct {
        StandIn<void(const std::string&)> new_{"FuWenPanel.new"};
    } FuWenPanel;

    // ---- part screens of later features ----
    struct {
        StandIn<void()> ShowWord{"PartsChangePanel.ShowWord"}, ChangeSuccess{"PartsChangePanel.ChangeSuccess"};
        StandIn<void(int)> Wind_Words{"PartsChangePanel.Wind_Words"};
    } PartsChangePanel;
    struct {
        StandIn<void()> ShowWord{"PartsDetailPanel.ShowWord"};
        StandIn<void(const msg::DseUnEquipParts&)> UnequipSuccess{"PartsDetailPanel.UnequipSuccess"};
        StandIn<void(int)> Wind_Words{"PartsDetailPanel.Wind_Words"};
    } PartsDetailPanel;
    struct {
        StandIn<void(int)> Wind_Words{"PartsUpgradePanel.Wind_Words"};
    } PartsUpgradePanel;
    struct {
        StandIn<void(int)> Wind_Words{"PartsTransformPanel.Wind_Words"};
    } PartsTransformPanel;
    struct {
        StandIn<void(int)> Wind_Words_Revolve{"PartsRevolvePanel.Wind_Words_Revolve"};
    } PartsRevolvePanel;

    // ---- plunder (its controller and screens come with the plunder feature) ----
    struct {
        StandIn<void()> OpenPlunderPanel{"PlunderSystem.OpenPlunderPanel"};
        StandIn<void(const msg::DseRobberyList&)> SetRobberyList{"PlunderSystem.SetRobberyList"};
        StandIn<void()> getRefreshRobbertyList{"PlunderSystem.getRefreshRobbertyList"};
    } PlunderSystem;
    struct {
        StandIn<bool()> isOpen{"PlunderFightPanel.isOpen", false};
    } PlunderFightPanel;
    struct {
        StandIn<void(const msg::DseComposeParts&)> ComposeFinishParts{"PlunderPanel.ComposeFinish"};
        StandIn<void(const msg::DseComposeSouls&)> ComposeFinishSouls{"PlunderPanel.ComposeFinish"};
        StandIn<void(const msg::DseCaptureOneKeyCompose&)> OneKeyComposeFinish{"PlunderPanel.OneKeyComposeFinish"};
    } PlunderPanel;
    struct {
        StandIn<void(const msg::DseRobberyOneKey&)> PkgFresh{"AlertAutoPlunderResultPanel.PkgFresh"};
        StandIn<void()> close{"AlertAutoPlunderResultPanel.close"};
    } AlertAutoPlunderResultPanel;

    // ---- blueprint screens of later features ----
    struct {
        StandIn<void(int, bool)> new_{"PaperPieceFromPanel.new"};
    } PaperPieceFromPanel;
    struct {
        StandIn<void(int)> new_{"PaperPieceOutComePanel.new"};
    } PaperPieceOutComePanel;
    struct {
        StandIn<void()> new_{"QualityPanel.new"};
    } QualityPanel;
    struct {
        StandIn<void(int, int)> new_{"ChangePanel.new"};
    } ChangePanel;
    // The blueprint-piece gift-box choice dialogs, by the bag's box kind
    // (ReplyPorts.WarehouseSystem.ForBoxOpenType).
    struct {
        StandIn<void(bool)> eight{"EightSelectOnePanel.selectResult"}, twoToOne{"ShipAndCpS2to1Panel.selectResult"},
            sixteen{"SixteenSelectOnePanel.selectResult"}, four{"FourSelectOnePanel.selectResult"};
    } SelectResult;
    struct {
        StandIn<void()> upgradeParticle{"AtlasUpgradePanel.showParticle"};
        StandIn<void(const msg::DropList&, int)> bagTenOpen{"BagTenOpenPanel.new"};
    } AtlasScreens;

    // ---- the shop's blueprint draws ----
    struct {
        StandIn<void(const std::vector<int>&)> SetShopSpyHavOnePaperList{"ShopSystem.SetShopSpyHavOnePaperList"},
            SetShopSpyHavOnePaperMarchList{"ShopSystem.SetShopSpyHavOnePaperMarchList"};
        StandIn<void(int)> openShopSpyHavOnePanel{"ShopSystem.openShopSpyHavOnePanel"},
            openShopSpyHavOneMarchPanel{"ShopSystem.openShopSpyHavOneMarchPanel"};
        StandIn<void(const std::vector<int>&, int)> SetShopSpyHavTenPaperListForDj{"ShopSystem.SetShopSpyHavTenPaperListForDj"},
            SetShopSpyHavTenPaperMarchList{"ShopSystem.SetShopSpyHavTenPaperMarchList"},
            SetShopSpyHavTenPaperList{"ShopSystem.SetShopSpyHavTenPaperList"};
        StandIn<void(int)> openShopSpyHavTenPanel{"ShopSystem.openShopSpyHavTenPanel"},
            openShopSpyHavTenMarchPanel{"ShopSystem.openShopSpyHavTenMarchPanel"};
        StandIn<void()> setStateForEndNewPaper{"ShopSystem.setStateForEndNewPaper"};
        StandIn<void(int)> addNewPaper{"ShopSystem.addNewPaper"};
    } ShopSystem;
    struct {
        StandIn<void(const msg::DseSpy&)> hundredResult{"ShopSpyHundredResultPanel.new"};
        StandIn<void()> RefreshDJItem{"ShopSpyHavTenForType3Panel.RefreshDJItem"},
            EnableBtn{"ShopSpyHavTenForType3Panel.EnableBtn"};
        int pathway = 0;  // ShopBuySpyForType3Panel.pathway
        StandIn<void()> buyItemDialog{"ShopBuySpyForType3Panel.new"};
        StandIn<void(int, int, int)> Spy_Wind_Words{"ShopBuySpyForType3Panel.Spy_Wind_Words"};
        StandIn<void(int)> shopSpyWindWords{"ShopPanel.Spy_Wind_Words"};
    } SpyScreens;
    struct {
        StandIn<bool()> isStart{"BattleSystem.isStart", false};
    } BattleSystem;

    // ---- the guided tutorial: checkpoints that carry an action and a new step ----
    struct {
        StandIn<bool()> isRun{"TutorialManager.isRun", false};
        StandIn<void()> RunStep{"TutorialManager.RunStep"};
        StandIn<void(int, const std::string&, int)> SetGuideStep23{"TutorialManager.SetGuideStep23"};
        StandIn<void(const std::string&, int, int)> SetGuideStep150{"TutorialManager.SetGuideStep150"};
        StandIn<void(const std::string&, int, bool, int)> SetGuideStep65_66_71{"TutorialManager.SetGuideStep65_66_71"};
        StandIn<void(const std::string&, bool, int)> SetGuideStep82{"TutorialManager.SetGuideStep82"};
        StandIn<void(const std::string&, int, int)> SetGuideStep58{"TutorialManager.SetGuideStep58"};
    } TutorialManager;

    // ---- the campaign, for the blueprint source screens (bound by the campaign) ----
    struct {
        StandIn<void(bool)> setPieceOpenFlag{"MainWorldSystem.setPieceOpenFlag"};
        StandIn<void(int, int)> sendEnterCampaign{"MainWorldSystem.sendEnterCampaign"};
    } MainWorldSystem;
};

// The live ports; the fleet's handlers and controllers need them in the set.
inline FleetPorts& fleetPorts() { return FleetPorts::instance(); }

}  // namespace kh
