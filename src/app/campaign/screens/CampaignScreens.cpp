/*
 * Connects the campaign's screens to scene switching and to the guided tutorial, and shows sweep
 * results. bindCampaignScreens registers two head-up displays, then a set of named anchors whose
 * lambdas look up their screen only when called, so the binding does not need any of these screens
 * to be open. The three sweep functions first update the screen the sweep belongs to, then open
 * the result panel with the last sweep kept by the system that ran it.
 */
#include "app/campaign/screens/CampaignScreens.h"

#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/BattleSweepPanel.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/campaign/screens/BuyStageCountPanel.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/MainWorldStageSelectElitePanel.h"
#include "app/campaign/screens/MainWorldUI.h"
#include "app/campaign/screens/WorldBattleUI.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

// A sweep from the quick sweep counts its fights on the quick sweep's
// stage, not on the stage of the last sweep screen.
void showSweepResult(int fights) {
    auto& sweeps = BattleSweepSystem::instance();
    if (QuickSweepPanel::isOpen()) QuickSweepPanel::sweepDone(fights);
    else sweeps.RefreshItem();
    BattleSweepResultPanel::open(sweeps.lastSweep());
}

// Differs from showSweepResult in that nothing is refreshed when the quick sweep is closed; the
// result itself comes from the same BattleSweepSystem.
void showEliteSweepResult(int fights) {
    if (QuickSweepPanel::isOpen()) QuickSweepPanel::sweepDone(fights);
    BattleSweepResultPanel::open(BattleSweepSystem::instance().lastSweep());
}

// A world sweep keeps its result in MainWorldSystem, so lastSweep must be read there and not from
// BattleSweepSystem.
void showWorldSweepResult() {
    QuickWorldSweepPanel::refreshCurItem();
    BattleSweepResultPanel::open(MainWorldSystem::instance().lastSweep());
}

void bindCampaignScreens() {
    addSceneMakers({sceneMaker<MainWorldCampaignUI>(SceneClass::MainWorldCampaignUI),
                    sceneMaker<WorldBattleUI>(SceneClass::WorldBattleUI)});
    // The guided tutorial's anchors on the campaign's screens.
    auto point = ports::addTutorialAnchor;
    point("MainWorldCampaignScene.getGuidestep", [] { return MainWorldCampaignScene::getGuidestep(); });
    // The panel is fetched anew on each call and not captured, so a closed panel, or one without a
    // layout, gives null instead of a pointer into a layout that is gone.
    point("MainWorldStageSelectNormalPanel.getGuidestep", []() -> engine::Node* {
        auto panel = MainWorldStageSelectNormalPanel::panel();
        return panel && panel->layout ? panel->layout->findPath("btn_fight/btn").get() : nullptr;
    });
    point("MainWorldCampaignUI.getGuidestep", []() -> engine::Node* {
        auto* ui = MainWorldCampaignUI::current();
        return ui ? ui->getGuidestep() : nullptr;
    });
    point("MainWorldCampaignUI.getGuidestepClose", []() -> engine::Node* {
        auto* ui = MainWorldCampaignUI::current();
        return ui ? ui->getGuidestepClose() : nullptr;
    });
    point("LimitWarPanel.getGuidestep", [] { return LimitWarPanel::firstClaim(); });
    point("NormalStageRewardPanel.getGuidestep", []() -> engine::Node* {
        auto panel = NormalStageRewardPanel::panel();
        return panel ? panel->firstClaim() : nullptr;
    });
    // The close button is taken straight from the layout by path, so renaming btn_close there
    // would leave this anchor null.
    point("NormalStageRewardPanel.getGuidestepClose", []() -> engine::Node* {
        auto panel = NormalStageRewardPanel::panel();
        return panel && panel->layout ? panel->layout->findPath("btn_close").get() : nullptr;
    });
}

}  // namespace kh
