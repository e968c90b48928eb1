#pragma once
// The operations that the fleet's reply families (ships, blueprints, parts)
// and the fleet controllers call on modules that are not built yet: the
// training, skill, refit and result screens, the captain, seiko and alloy
// screens, the shop's draw screens, the plunder controller and the tutorial's
// checkpoints. Each is a Port named
// "Owner.operation" (see platform/Port.h); the owner binds it when it is built.
// The fleet's own screens and controllers are called directly; its smaller
// screens (training, skills, results, formations, the profile, the part and
// atlas sub-screens) bind their names in FleetSubScreens.cpp.

#include <optional>
#include <string>
#include <vector>

#include "app/ports/Tutorial.h"
#include "platform/Port.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class FleetPorts : public Module<FleetPorts> {
public:
    // ---- ship screens of later features ----
    struct {
        Port<void()> refresh{"TrainPanel.refresh"};
        Port<void(int, int)> Wind_Words{"TrainPanel.Wind_Words"};
    } TrainPanel;
    struct {
        Port<void(int, bool)> Wind_Words{"SkillPanel.Wind_Words"};
    } SkillPanel;
    struct {
        Port<void(const msg::DseUpgradeSkill&)> new_{"SkillUpResultPanel.new"};
    } SkillUpResultPanel;
    struct {
        Port<void(int, const msg::DseUpgradeShip&)> new_{"MarineAllUpgradeResultPanel.new"};
    } MarineAllUpgradeResultPanel;
    struct {
        Port<void(const msg::DseUpgradeParts&)> new_{"MarineAllUpgradeResultForPartsPanel.new"};
    } MarineAllUpgradeResultForPartsPanel;
    struct {
        Port<void()> updateUI{"FormationUpdatePanel.updateUI"}, showParticle{"FormationUpdatePanel.showParticle"};
    } FormationUpdatePanel;
    struct {
        Port<void(int)> new_{"FormationUpgrade.new"};
    } FormationUpgrade;

    // ---- screens refreshed after every fleet-position list ----
    struct {
        Port<void()> new_{"PersonInfPanel.new"};
    } PersonInfPanel;
    struct {
        Port<void()> ShowChangeNum{"AlloySystem.ShowChangeNum"};
    } AlloySystem;
    struct {
        Port<void()> refreshCurItem{"JingGongDetilPanel.refreshCurItem"};
    } JingGongDetilPanel;
    struct {
        Port<void()> addItemToJianzhangPeizhiList{"AllCaptainPanel.addItemToJianzhangPeizhiList"};
    } AllCaptainPanel;
    struct {
        // The aircraft formation screen is open; its close button handler closes it.
        Port<bool()> openFormationPanel{"PlaneSystem.openFormationPanel", false};
        Port<void()> closeFormationPanel{"PlaneSystem.closeFormationPanel"};
    } PlaneSystem;

    // The rune screen of a ship (instance id), from the dock card's rune mark.
    struct {
        Port<void(const std::string&)> new_{"FuWenPanel.new"};
    } FuWenPanel;

    // ---- part screens of later features ----
    struct {
        Port<void()> ShowWord{"PartsChangePanel.ShowWord"}, ChangeSuccess{"PartsChangePanel.ChangeSuccess"};
        Port<void(int)> Wind_Words{"PartsChangePanel.Wind_Words"};
    } PartsChangePanel;
    struct {
        Port<void()> ShowWord{"PartsDetailPanel.ShowWord"};
        Port<void(const msg::DseUnEquipParts&)> UnequipSuccess{"PartsDetailPanel.UnequipSuccess"};
        Port<void(int)> Wind_Words{"PartsDetailPanel.Wind_Words"};
    } PartsDetailPanel;
    struct {
        Port<void(int)> Wind_Words{"PartsUpgradePanel.Wind_Words"};
    } PartsUpgradePanel;
    struct {
        Port<void(int)> Wind_Words{"PartsTransformPanel.Wind_Words"};
    } PartsTransformPanel;
    struct {
        Port<void(int)> Wind_Words_Revolve{"PartsRevolvePanel.Wind_Words_Revolve"};
    } PartsRevolvePanel;

    // ---- blueprint screens of later features ----
    struct {
        Port<void(int, bool)> new_{"PaperPieceFromPanel.new"};
    } PaperPieceFromPanel;
    struct {
        Port<void(int)> new_{"PaperPieceOutComePanel.new"};
    } PaperPieceOutComePanel;
    struct {
        Port<void()> new_{"QualityPanel.new"};
    } QualityPanel;
    struct {
        Port<void(int, int)> new_{"ChangePanel.new"};
    } ChangePanel;
    // The blueprint-piece gift-box choice dialogs, by the bag's box kind
    // (ReplyPorts.WarehouseSystem.ForBoxOpenType).
    struct {
        Port<void(bool)> eight{"EightSelectOnePanel.selectResult"}, twoToOne{"ShipAndCpS2to1Panel.selectResult"},
            sixteen{"SixteenSelectOnePanel.selectResult"}, four{"FourSelectOnePanel.selectResult"};
    } SelectResult;
    struct {
        Port<void()> upgradeParticle{"AtlasUpgradePanel.showParticle"};
        Port<void(const msg::DropList&, int)> bagTenOpen{"BagTenOpenPanel.new"};
    } AtlasScreens;

    // ---- the shop's blueprint draws ----
    struct {
        Port<void(const std::vector<int>&)> SetShopSpyHavOnePaperList{"ShopSystem.SetShopSpyHavOnePaperList"},
            SetShopSpyHavOnePaperMarchList{"ShopSystem.SetShopSpyHavOnePaperMarchList"};
        Port<void(int)> openShopSpyHavOnePanel{"ShopSystem.openShopSpyHavOnePanel"},
            openShopSpyHavOneMarchPanel{"ShopSystem.openShopSpyHavOneMarchPanel"};
        Port<void(const std::vector<int>&, int)> SetShopSpyHavTenPaperListForDj{"ShopSystem.SetShopSpyHavTenPaperListForDj"},
            SetShopSpyHavTenPaperMarchList{"ShopSystem.SetShopSpyHavTenPaperMarchList"},
            SetShopSpyHavTenPaperList{"ShopSystem.SetShopSpyHavTenPaperList"};
        Port<void(int)> openShopSpyHavTenPanel{"ShopSystem.openShopSpyHavTenPanel"},
            openShopSpyHavTenMarchPanel{"ShopSystem.openShopSpyHavTenMarchPanel"};
        Port<void()> setStateForEndNewPaper{"ShopSystem.setStateForEndNewPaper"};
        Port<void(int)> addNewPaper{"ShopSystem.addNewPaper"};
    } ShopSystem;
    struct {
        Port<void(const msg::DseSpy&)> hundredResult{"ShopSpyHundredResultPanel.new"};
        Port<void()> RefreshDJItem{"ShopSpyHavTenForType3Panel.RefreshDJItem"},
            EnableBtn{"ShopSpyHavTenForType3Panel.EnableBtn"};
        int pathway = 0;  // ShopBuySpyForType3Panel.pathway
        Port<void()> buyItemDialog{"ShopBuySpyForType3Panel.new"};
        Port<void(int, int, int)> Spy_Wind_Words{"ShopBuySpyForType3Panel.Spy_Wind_Words"};
        Port<void(int)> shopSpyWindWords{"ShopPanel.Spy_Wind_Words"};
    } SpyScreens;
};

// The live ports; the fleet's handlers and controllers need them in the set.
inline FleetPorts& fleetPorts() { return FleetPorts::instance(); }

// A screen whose control the guided tutorial pointed at moves it on to its
// next step once the player has used it; nothing while the tutorial is off.
inline void nextTutorialStep() {
    if (ports::Tutorial::get().isRun()) ports::Tutorial::get().RunStep();
}

}  // namespace kh
