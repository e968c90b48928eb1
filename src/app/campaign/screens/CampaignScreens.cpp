#include "app/campaign/screens/CampaignScreens.h"

#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Campaign.h"
#include "app/ports/Home.h"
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
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

void bindCampaignScreens() {
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.classes.MainWorldCampaignUI.bind([] { return std::make_shared<MainWorldCampaignUI>(); });
        scenes.classes.WorldBattleUI.bind([] { return std::make_shared<WorldBattleUI>(); });
    }
    if (ReplyPorts::exists()) {
        auto& r = ReplyPorts::instance().LimitWarPanel;
        r.open.bind([] { LimitWarPanel::open(); });
        r.getGiftSuccess.bind([] { LimitWarPanel::getGiftSuccess(); });
    }
    if (!ports::Campaign::exists()) return;
    auto& c = ports::campaign();
    c.MainWorldCampaignUI.setTitle.bind([](int area) { MainWorldCampaignUI::setTitle(area); });
    c.MainWorldCampaignUI.setRewardState.bind([] { MainWorldCampaignUI::setRewardState(); });
    c.MainWorldCampaignUI.setUpAndDownVisible.bind(
        [](int which, bool visible) { MainWorldCampaignUI::setUpAndDownVisible(which, visible); });
    c.MainWorldCampaignUI.setUpAndDownEnable.bind(
        [](int which, bool enable) { MainWorldCampaignUI::setUpAndDownEnable(which, enable); });
    c.MainWorldStageSelectNormalPanel.new_.bind([](int campaign) { MainWorldStageSelectNormalPanel::open(campaign); });
    c.MainWorldStageSelectNormalPanel.closePanel.bind([] { MainWorldStageSelectNormalPanel::close(); });
    c.MainWorldStageSelectNormalPanel.setstageindex.bind([] { MainWorldStageSelectNormalPanel::setstageindex(); });
    c.MainWorldStageSelectNormalPanel.refreshItem.bind([](int, int) { MainWorldStageSelectNormalPanel::refreshItem(); });
    c.MainWorldStageSelectSpecialPanel.new_.bind([](int campaign) { MainWorldStageSelectSpecialPanel::open(campaign); });
    c.BattleSweepPanel.new_.bind([](int stage, int campaign) { BattleSweepPanel::open(stage, campaign); });
    c.BattleSweepSpePanel.new_.bind([](int stage) { BattleSweepPanel::open(stage, 0, true); });
    c.BattleSweepPanel.panelClose.bind([] { BattleSweepPanel::panelClose(); });
    c.BattleSweepSpePanel.panelClose.bind([] { BattleSweepPanel::panelClose(); });
    // A sweep from the quick sweep counts its fights on the quick sweep's
    // stage, not on the stage of the last sweep screen.
    c.BattleSweepResultPanel.new_.bind([](int fights) {
        if (!BattleSweepSystem::exists()) return;
        auto& sweeps = BattleSweepSystem::instance();
        if (QuickSweepPanel::isOpen()) QuickSweepPanel::sweepDone(fights);
        else sweeps.RefreshItem();
        BattleSweepResultPanel::open(sweeps.lastSweep());
    });
    c.BattleSweepSpeResultPanel.new_.bind([](int fights) {
        if (QuickSweepPanel::isOpen()) QuickSweepPanel::sweepDone(fights);
        if (BattleSweepSystem::exists()) BattleSweepResultPanel::open(BattleSweepSystem::instance().lastSweep());
    });
    c.WorldCampaignSweepResultPanel.new_.bind([] {
        QuickWorldSweepPanel::refreshCurItem();
        if (MainWorldSystem::exists()) BattleSweepResultPanel::open(MainWorldSystem::instance().lastSweep());
    });
    c.BuyStageCountPanel.new_.bind([](int stage) { BuyStageCountPanel::open(stage); });
    c.BuyStageCountPanel.close.bind([] { BuyStageCountPanel::close(); });
    c.WorldCampaignPanel.new_.bind([](int stage) { WorldCampaignPanel::open(stage); });
    c.WorldCampaignPanel.refreshPage.bind([] { WorldCampaignPanel::refreshPage(); });
    // The main tick's second: the open stage screen follows the fights left.
    c.WorldCampaignPanel.refreshBuff.bind([] { WorldCampaignPanel::refreshBuff(); });
    c.WorldBattleUI.ResetOneKeyBtn.bind([] { WorldBattleUI::ResetOneKeyBtn(); });
    bindCampaignAwardScreens(c);
    // The guided tutorial's anchors on the campaign's screens.
    auto point = ports::addTutorialAnchor;
    point("MainWorldCampaignScene.getGuidestep", [] { return MainWorldCampaignScene::getGuidestep(); });
    point("MainWorldStageSelectNormalPanel.getGuidestep", []() -> engine::Node* {
        auto panel = MainWorldStageSelectNormalPanel::panel();
        return panel && panel->layout ? panel->layout->findPath("btn_fight/btn").get() : nullptr;
    });
    auto campaignUi = [](const char* path) -> engine::Node* {
        auto* ui = MainWorldCampaignUI::current();
        return ui && ui->root() ? ui->root()->findPath(path).get() : nullptr;
    };
    point("MainWorldCampaignUI.getGuidestep", [campaignUi] { return campaignUi("btn_reward/btn"); });
    point("MainWorldCampaignUI.getGuidestepClose", [campaignUi] { return campaignUi("btn_close/btn"); });
    point("LimitWarPanel.getGuidestep", [] { return LimitWarPanel::firstClaim(); });
    point("NormalStageRewardPanel.getGuidestep", []() -> engine::Node* {
        auto panel = NormalStageRewardPanel::panel();
        return panel ? panel->firstClaim() : nullptr;
    });
    point("NormalStageRewardPanel.getGuidestepClose", []() -> engine::Node* {
        auto panel = NormalStageRewardPanel::panel();
        return panel && panel->layout ? panel->layout->findPath("btn_close").get() : nullptr;
    });
    auto& oil = ports::home().OilSupplyPanel.new_;
    if (!oil.bound()) oil.bind([](auto&&...) { OilSupplyPanel::open(); });
    // The main tick's second: the open supply screen follows the player's counts.
}

}  // namespace kh
