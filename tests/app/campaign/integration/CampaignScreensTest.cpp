// The campaign's screens headless, through their own buttons: the stage
// screen's rows and its fight, sweep and buy buttons, the sweep screen's
// counts and requests, the purchase screen, and the head-up display's
// operations while it is not shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "CampaignSceneWorld.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/base/TutorialManager.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/screens/BattleSweepPanel.h"
#include "app/campaign/screens/BuyStageCountPanel.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldUI.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/WorldBattleUI.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/tables/StageTables.h"
#include "engine/Pressable.h"
#include "app/tables/VipTables.h"
#include "EnglishText.h"
#include <ctime>
#include "engine/Label.h"

namespace kh::test {
namespace {

class CampaignScreens : public ::testing::Test {
protected:
    void SetUp() override {
        campaignModules(w);
        addBattleModules(w.set);
        PlayerOptData::instance().setViplevel(1);  // ten sweeps a day
        enterCampaign();
        auto& c = MainWorldSystem::instance();
        c.IsOpenNormalStagePanel.set();
        c.openCampaignPanel(parsed<msg::DseStageList>(
            "type: 1 campaignID: 1 stage { stageID: 110101 todayCount: 1 star: 3 } "
            "stage { stageID: 110102 todayCount: 5 star: 2 } stage { stageID: 110103 star: 3 }"));
        panel = MainWorldStageSelectNormalPanel::panel();
        ASSERT_NE(panel, nullptr);
        w.sink->sent.clear();
    }
    LayoutNode* row(int stage) {
        auto list = panel->layout->getChild("stage_list");
        auto* rows = list ? list->getChildByName("rows") : nullptr;
        return rows ? dynamic_cast<LayoutNode*>(rows->getChildByName("stage_" + std::to_string(stage))) : nullptr;
    }
    static std::string textOf(LayoutNode* root, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(root->findPath(path).get());
        return l ? l->getString() : "<none>";
    }
    SceneWorld w;
    std::shared_ptr<MainWorldStageSelectNormalPanel> panel;
};

TEST_F(CampaignScreens, RowsShowTheDaysFightsAndATapChoosesTheStage) {
    ASSERT_NE(row(110101), nullptr);
    ASSERT_NE(row(110102), nullptr);
    EXPECT_EQ(textOf(row(110101), "txt_count"), "1/5");
    EXPECT_EQ(textOf(row(110102), "txt_count"), "5/5");
    EXPECT_EQ(panel->selected(), 110103);
    SceneWorld::click(row(110101)->getChild("btn_bg").get());
    EXPECT_EQ(panel->selected(), 110101);
    EXPECT_EQ(textOf(panel->layout.get(), "txt_count"), "Fights today: 1/5");
}

TEST_F(CampaignScreens, TheSweepScreenOffersTheFightsLeftAndSendsThatMany) {
    SceneWorld::click(row(110101)->getChild("btn_bg").get());
    SceneWorld::click(panel->layout->findPath("btn_sweep/btn").get());
    auto sweep = BattleSweepPanel::panel();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(textOf(sweep->layout.get(), "btn_sweep_more/txt_name"), "Sweep 4");
    EXPECT_EQ(textOf(sweep->layout.get(), "btn_sweep_one/txt_name"), "Sweep 1");
    SceneWorld::click(sweep->layout->findPath("btn_sweep_more/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceBattleStart"}));
    EXPECT_EQ(BattleSweepSystem::instance().getRRRRRealBattleCount(), 4);
}

TEST_F(CampaignScreens, AStageWithoutFightsOffersItsPurchase) {
    SceneWorld::click(row(110102)->getChild("btn_bg").get());
    ASSERT_TRUE(panel->layout->findPath("btn_buy")->isVisible());
    SceneWorld::click(panel->layout->findPath("btn_buy/btn").get());
    auto buy = BuyStageCountPanel::panel();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(textOf(buy->layout.get(), "txt_introduce_2"), "Price: 20 gems");
    SceneWorld::click(buy->layout->findPath("btn_buy/btn_red").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceResetStageCount"}));
}

TEST_F(CampaignScreens, TheFightButtonStartsTheChosenStage) {
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceBattleStart"}));
    EXPECT_EQ(MainWorldSystem::instance().getNormalStageData(), 110103);
}

// A campaign with no stage open to fight (none of its stages is in the
// table) says so at its fight button and starts nothing; the screen opened
// again over itself for another campaign starts that campaign's stage once.
TEST_F(CampaignScreens, TheFightOfACampaignWithNoOpenStageSaysItIsLocked) {
    auto& c = MainWorldSystem::instance();
    c.IsOpenNormalStagePanel.set();
    c.openCampaignPanel(parsed<msg::DseStageList>("type: 1 campaignID: 99"));
    panel = MainWorldStageSelectNormalPanel::panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->campaignId(), 99);
    w.sink->sent.clear();
    const auto shown = Alerts::instance().toastsShown();
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_TRUE(w.sink->sent.empty());
    ASSERT_EQ(Alerts::instance().toastsShown(), shown + 1);
    EXPECT_EQ(Alerts::instance().toasts().back(), "Locked");

    c.IsOpenNormalStagePanel.set();
    c.openCampaignPanel(parsed<msg::DseStageList>("type: 1 campaignID: 1 stage { stageID: 110101 star: 3 }"));
    ASSERT_EQ(MainWorldStageSelectNormalPanel::panel(), panel);
    EXPECT_EQ(panel->campaignId(), 1);
    w.sink->sent.clear();
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceBattleStart"}));
    EXPECT_EQ(MainWorldSystem::instance().getNormalStageData(), 110102);
}

TEST(WorldCampaignScreens, AnOpenPeriodBuildsTheMapAndAStageScreenSendsItsCommands) {
    SceneWorld w;
    campaignModules(w);
    addBattleModules(w.set);
    constexpr long long kStart = 1700000000;
    PlayerOptData::instance().setServerTime(kStart + 60);
    auto& c = MainWorldSystem::instance();
    c.setIfOpenWorldCampaign(true);
    c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 time: 1700000000000 "
                                           "stage { stageID: 10001 star: 3 bossindex: 1 } "
                                           "stage { stageID: 10002 star: 0 bossindex: 1 }"));
    ASSERT_TRUE(w.scenes().currentScene && w.scenes().currentScene->className() == "WorldCampaignScene");
    ASSERT_TRUE(w.scenes().currentUI && w.scenes().currentUI->className() == "WorldBattleUI");
    w.sink->sent.clear();
    WorldCampaignPanel::open(10001);
    auto panel = WorldCampaignPanel::panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->layout->findPath("btn_gift")->isVisible()) << "three stars, gift not taken";
    SceneWorld::click(panel->layout->findPath("btn_gift/btn").get());
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceWorldWar", "DceBattleStart"}));
    EXPECT_EQ(c.getEnterWorldCampaignDataID(), 10001);
}

// The world campaign's head-up display as its controls act: the season's
// dates, the one-key fight asked first (by itself once a run), the VIP
// refusal, home, the chapter map of the kind last shown and the line-up.
class WorldBattleHud : public ::testing::Test {
protected:
    void SetUp() override {
        campaignModules(w);
        addBattleModules(w.set);
        need = ViplDataLib::getworldQuickSweep().value_or(0);
    }
    // Local midnight of 14 November 2023, the season's start.
    static long long seasonStart() {
        std::tm t{};
        t.tm_year = 123;
        t.tm_mon = 10;
        t.tm_mday = 14;
        t.tm_isdst = -1;
        return static_cast<long long>(std::mktime(&t));
    }
    // Enters the open season with these fields of the data reply.
    void enter(int vip, const std::string& fields) {
        PlayerOptData::instance().setViplevel(vip);
        PlayerOptData::instance().setServerTime(seasonStart() + 3600);
        auto& c = MainWorldSystem::instance();
        c.setIfOpenWorldCampaign(true);
        c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 time: " + std::to_string(seasonStart() * 1000) + " " + fields +
                                               " stage { stageID: 10001 star: 3 bossindex: 1 }"));
        ASSERT_NE(WorldBattleUI::current(), nullptr);
    }
    LayoutNode* hud() { return WorldBattleUI::current()->root(); }
    std::string textOf(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(hud()->findPath(path).get());
        return l ? l->getString() : "<none>";
    }
    void press(const std::string& path) { SceneWorld::click(hud()->findPath(path).get()); }
    static bool dialogAsks() {
        const auto& d = Alerts::instance().openRequest();
        return d && d->text == english("panel_AlertWorldCampaignOneKey_com_1");
    }
    static void cancelDialog() {
        if (Alerts::instance().dialogOpen()) Alerts::instance().pressCancel();
    }
    SceneWorld w;
    int need = 0;
};

TEST_F(WorldBattleHud, TheTitleAndTheSeasonsDaysFromItsFirstToItsLastSecond) {
    enter(0, "");
    const auto base = StageWorldBaseDataLib::getDataByTime();
    ASSERT_TRUE(base);
    ASSERT_EQ(base->duraTime, 7) << "the shipped season lasts a week";
    EXPECT_EQ(textOf("top/txt_title"), english("ui_world_battle_title"));
    EXPECT_EQ(textOf("txt_title"), english("ui_world_battle_open_time", {LangArg(11LL), LangArg(14LL), LangArg(11LL),
                                                                         LangArg(20LL), LangArg(24LL)}));
    EXPECT_EQ(textOf("bottom/btn_rank/txt_rank"), english("ui_campBattle_onekey"));
    EXPECT_EQ(textOf("bottom/areaButton/txt_mapButton"), english("ui_world_battle_area_title"));
    EXPECT_FALSE(hud()->findPath("top/btn_normal")->isVisible());
}

TEST_F(WorldBattleHud, TheOneKeyFightAsksFirstAndItsDialogOpensByItselfOnce) {
    ASSERT_GT(need, 0);
    enter(need, "worldwar_history: true nobuff_stage_max: 10003 quick_sweep: 0");
    ASSERT_TRUE(dialogAsks()) << "offered, the fight asks by itself";
    w.clearCalls();
    cancelDialog();
    EXPECT_TRUE(w.sent().empty()) << "cancelled, nothing is fought";
    press("bottom/btn_rank/btn");
    ASSERT_TRUE(dialogAsks());
    Alerts::instance().pressOk();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceWorldWar"}));
    cancelDialog();
    SceneSystem::instance().initBaseScene();
    enter(need, "worldwar_history: true nobuff_stage_max: 10003 quick_sweep: 0");
    EXPECT_FALSE(Alerts::instance().dialogOpen()) << "the dialog opens by itself once a run";
}

TEST_F(WorldBattleHud, TheOneKeyFightsRefusalsSayWhyAndOpenNoDialog) {
    struct Case {
        const char* name;
        bool enoughVip;
        const char* fields;
        std::string toast;
    };
    const Case cases[] = {
        {"below the VIP level", false, "worldwar_history: true nobuff_stage_max: 10003",
         english("panel_onekey_supply_vip_unopen", {LangArg(static_cast<long long>(need))})},
        {"no campaign finished", true, "worldwar_history: false nobuff_stage_max: 10003",
         english("panel_AlertWorldCampaignOneKey_com_4")},
        {"no stage to fight", true, "worldwar_history: true nobuff_stage_max: 0", english("panel_AlertWorldCampaignOneKey_com_3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWorldSystem::instance().isShowAlert = true;
        enter(c.enoughVip ? need : need - 1, c.fields);
        EXPECT_FALSE(Alerts::instance().dialogOpen()) << "the dialog does not open by itself";
        w.clearCalls();
        press("bottom/btn_rank/btn");
        EXPECT_FALSE(Alerts::instance().dialogOpen());
        EXPECT_EQ(w.toasts(), (std::vector<std::string>{c.toast}));
        EXPECT_TRUE(w.sent().empty());
        SceneSystem::instance().initBaseScene();
    }
}

// Once the server has said the one-key fight is spent, its button stays
// disabled on this screen, whatever a later reply of the fight says.
TEST_F(WorldBattleHud, TheOneKeyButtonOnceDisabledStaysDisabled) {
    enter(0, "quick_sweep: 1");
    auto* button = dynamic_cast<engine::Pressable*>(hud()->findPath("bottom/btn_rank/btn").get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    auto& c = MainWorldSystem::instance();
    c.OneKeyFight();
    c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 quick_sweep: 0 time: " + std::to_string(seasonStart() * 1000) +
                                           " stage { stageID: 10001 star: 3 bossindex: 1 }"));
    c.showSweepResult(parsed<msg::DseBattleStartBySweep>("battlelist { type: 40 }"));
    ASSERT_NE(WorldBattleUI::current(), nullptr);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(WorldBattleHud, TheChapterMapOfTheKindLastShown) {
    struct Case {
        const char* name;
        bool elite;
        std::vector<std::string> sent;
        int type;
    };
    const Case cases[] = {
        {"after the normal chapters", false, {"DceStageList", "DceAllLastID"}, 4},
        {"after the elite chapters", true, {"DceGuildScienceList", "DceStageList"}, MainWorldSystem::BATTLE_TYPE_SPECIAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterCampaign();
        if (c.elite) MainWorldSystem::instance().initSpecialCampaign({});
        enter(0, "");
        w.clearCalls();
        press("bottom/areaButton/btn");
        EXPECT_EQ(w.sent(), c.sent);
        const auto& texts = w.sink->texts;
        const auto at = std::find(w.sink->sent.rbegin(), w.sink->sent.rend(), "DceStageList");
        ASSERT_NE(at, w.sink->sent.rend());
        EXPECT_NE(texts[static_cast<std::size_t>(w.sink->sent.rend() - at - 1)].find("type: " + std::to_string(c.type)),
                  std::string::npos);
    }
}

TEST_F(WorldBattleHud, TheRulesTheLineUpAndHome) {
    enter(0, "");
    w.clearCalls();
    press("shuoming");
    EXPECT_EQ(w.fakeCalls(), (std::vector<std::string>{"Events.openDesc(47)"}));
    w.clearCalls();
    press("bottom/btn_change/btn");
    EXPECT_EQ(w.fakeCalls(), (std::vector<std::string>{"Fleet.SetMarineSystem_Open(1, 1, 0)"}));
    press("topRight");
    ASSERT_TRUE(w.scenes().currentScene);
    EXPECT_EQ(w.scenes().currentScene->className(), "BaseScene");
}

TEST(CampaignHud, ADailyTasksJumpGoesOnToTheWorldCampaignOnce) {
    SceneWorld w;
    campaignModules(w);
    auto& tasks = w.set.add<DayMissionSystem>();
    tasks.world_campaign_flag = true;
    enterCampaign();
    EXPECT_FALSE(tasks.world_campaign_flag);
    EXPECT_TRUE(MainWorldSystem::instance().getIfOpenWorldCampaign());
    EXPECT_EQ(w.sink->sent.back(), "DceStageList");
    const auto sent = w.sink->sent.size();
    enterCampaign();
    EXPECT_EQ(w.sink->sent.size(), sent) << "the jump is taken once";
}

// Leaving the map for the home port ends the tutorial's hold on it: the
// first-run flag and the overlay go, and at level 2 the pause as well.
TEST(CampaignHud, TheReturnHomeFreesTheTutorialsFlagsAndOverlay) {
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        SceneWorld w;
        campaignModules(w);
        w.setPlayer(level);
        enterCampaign();
        auto* hud = MainWorldCampaignUI::current();
        ASSERT_NE(hud, nullptr);
        auto& t = TutorialManager::instance();
        t.pause = true;
        t.first = true;
        w.tutorial->calls.clear();
        SceneWorld::click(hud->root()->findPath("btn_close/btn").get());
        EXPECT_EQ(t.pause, level != 2);
        EXPECT_FALSE(t.first);
        EXPECT_EQ(w.tutorial->count("CleanPanel"), 1);
        EXPECT_EQ(MainWorldCampaignUI::current(), nullptr) << "the map is left";
    }
}

// The newest area reached shows the next area's arrow locked: a tap on it
// says the area is not open yet and pages nowhere.
TEST(CampaignHud, TheLockedNextArrowSaysTheAreaIsNotOpen) {
    SceneWorld w;
    campaignModules(w);
    enterCampaign();
    auto* hud = MainWorldCampaignUI::current();
    ASSERT_NE(hud, nullptr);
    auto* locked = hud->root()->findPath("btn_down/locked").get();
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->isVisible() && hud->root()->findPath("btn_down")->isVisible());
    EXPECT_FALSE(hud->root()->findPath("btn_down/btn")->isVisible());
    const int area = MainWorldSystem::instance().getLookArea();
    SceneWorld::click(locked);
    ASSERT_FALSE(Alerts::instance().toasts().empty());
    EXPECT_EQ(Alerts::instance().toasts().back(), "This area is not open yet.");
    EXPECT_EQ(MainWorldSystem::instance().getLookArea(), area);
}

TEST(CampaignHud, OperationsDoNothingWhileItIsNotShown) {
    SceneWorld w;
    MainWorldCampaignUI::setTitle(11);
    MainWorldCampaignUI::setRewardState();
    MainWorldCampaignUI::setUpAndDownVisible(1, false);
    MainWorldCampaignUI::setUpAndDownEnable(2, false);
    EXPECT_EQ(MainWorldCampaignUI::current(), nullptr);
}

// The older world map's screen: a lone close button at the top right that
// brings back the chapter map last shown; nothing of it is left once cleared.
TEST(OldWorldMapScreen, TheCloseButtonRebuildsTheChapterMapLastShown) {
    SceneWorld w;
    campaignModules(w);
    enterCampaign();
    w.scenes().initBaseScene();
    SceneObjectPtr screen = std::make_shared<MainWorldUI>();
    auto* ui = dynamic_cast<MainWorldUI*>(screen.get());
    ASSERT_TRUE(ui);
    EXPECT_EQ(MainWorldUI::getInstance(), ui);
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    (void)left;
    (void)bottom;
    ASSERT_TRUE(ui->closeButton());
    EXPECT_FLOAT_EQ(ui->closeButton()->getPositionX(), right - 45);
    EXPECT_FLOAT_EQ(ui->closeButton()->getPositionY(), top - 45);
    EXPECT_EQ(ui->root()->getChildrenCount(), 1u) << "a plain node with the button alone";
    SceneWorld::click(ui->closeButton());
    EXPECT_EQ(w.scenes().currentScene->className(), "MainWorldCampaignScene");
    ui->clear();
    EXPECT_FALSE(MainWorldUI::getInstance());
    EXPECT_FALSE(ui->closeButton());
}

TEST(PurchasePrice, TheNthPurchaseTakesTheNthPriceAndTheLastRepeats) {
    SceneWorld w;
    campaignModules(w);
    const std::pair<int, int> cases[] = {{0, 20}, {1, 40}, {5, 40}, {-1, 20}};
    for (auto [bought, price] : cases) EXPECT_EQ(BuyStageCountPanel::price(110102, bought), price) << bought;
    EXPECT_EQ(BuyStageCountPanel::price(110101, 0), 0) << "a stage that sells none";
}

}  // namespace
}  // namespace kh::test
