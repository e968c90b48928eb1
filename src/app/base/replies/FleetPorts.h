#pragma once
// The operations that the fleet's reply families (ships, blueprints, parts)
// and the fleet controllers call on other features' modules: the shop's draw
// screens; and the fleet's reward display that the other features' rewards open. Each is a Port named
// "Owner.operation" (see platform/Port.h); the owner binds it when it is built.
// The fleet's own screens and controllers are called directly.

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
    // The reward display (drops and their source) for the other features' rewards.
    struct {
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
