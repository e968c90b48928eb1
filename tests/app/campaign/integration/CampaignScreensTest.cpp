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
#include "EventsFake.h"
#include "FleetFake.h"
#include "TouchPress.h"
#include "TutorialFake.h"
#include "ActivitiesFake.h"
#include "app/base/AppEnvironment.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/events/EventRules.h"
#include "app/ports/fleet/LineUp.h"
#include "platform/Places.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/tables/VirtualBattleTables.h"
#include <functional>
#include <string>
#include <ctime>
#include "engine/Label.h"

namespace kh::test {
namespace {

// Opens the stage screen of campaign 1 from a parsed server reply. The tests then press the
// screen's real buttons and compare the names of the messages recorded in the sink, so a request
// sent twice or in another order fails as well as a missing one.
class CampaignScreens : public ::testing::Test {
protected:
    void SetUp() override {
        campaignModules(w);
        addBattleModules(w.set);
        PlayerOptData::instance().setViplevel(1);  // ten sweeps a day
        enterCampaign();
        auto& c = MainWorldSystem::instance();
        // The tests raise this flag before each reply they hand to openCampaignPanel; it marks the
        // reply as one that opens the stage screen.
        c.IsOpenNormalStagePanel.set();
        c.openCampaignPanel(parsed<msg::DseStageList>(
            "type: 1 campaignID: 1 stage { stageID: 110101 todayCount: 1 star: 3 } "
            "stage { stageID: 110102 todayCount: 5 star: 2 } stage { stageID: 110103 star: 3 }"));
        panel = MainWorldStageSelectNormalPanel::panel();
        ASSERT_NE(panel, nullptr);
        // Drops whatever entering the campaign sent, so that a test sees the messages of its own
        // presses alone.
        w.sink->sent.clear();
    }
    // Walks from the panel's stage list to its "rows" node and on to the stage's row. A missing
    // link on the way gives null instead of a crash.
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
    // Declared after the world, so this reference is released before the world is torn down.
    std::shared_ptr<MainWorldStageSelectNormalPanel> panel;
};

TEST_F(CampaignScreens, RowsShowTheDaysFightsAndATapChoosesTheStage) {
    ASSERT_NE(row(110101), nullptr);
    ASSERT_NE(row(110102), nullptr);
    // The reply has one fight today for 110101 and five for 110102, against a limit of five a day.
    EXPECT_EQ(textOf(row(110101), "txt_count"), "1/5");
    EXPECT_EQ(textOf(row(110102), "txt_count"), "5/5");
    // With all three stages cleared the screen starts on the last one, 110103. The tap below must
    // move the choice.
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
    // Five fights a day less the one already made leaves 4, and the larger button offers exactly
    // that many.
    EXPECT_EQ(textOf(sweep->layout.get(), "btn_sweep_more/txt_name"), "Sweep 4");
    EXPECT_EQ(textOf(sweep->layout.get(), "btn_sweep_one/txt_name"), "Sweep 1");
    SceneWorld::click(sweep->layout->findPath("btn_sweep_more/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceBattleStart"}));
    // The sink's list holds message names without their contents, so the number of fights is
    // checked where the sweep system keeps it.
    EXPECT_EQ(BattleSweepSystem::instance().getRRRRRealBattleCount(), 4);
}

TEST_F(CampaignScreens, AStageWithoutFightsOffersItsPurchase) {
    SceneWorld::click(row(110102)->getChild("btn_bg").get());
    // At 5/5 the purchase button shows; a hidden button would make the click below meaningless, so
    // the test stops here if it is not visible.
    ASSERT_TRUE(panel->layout->findPath("btn_buy")->isVisible());
    SceneWorld::click(panel->layout->findPath("btn_buy/btn").get());
    auto buy = BuyStageCountPanel::panel();
    ASSERT_NE(buy, nullptr);
    // No purchase has been made yet for 110102, so its first price applies.
    EXPECT_EQ(textOf(buy->layout.get(), "txt_introduce_2"), "Price: 20 gems");
    SceneWorld::click(buy->layout->findPath("btn_buy/btn_red").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceResetStageCount"}));
}

TEST_F(CampaignScreens, TheFightButtonStartsTheChosenStage) {
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceBattleStart"}));
    // No row was tapped, so the stage fought is the one the screen chose on opening.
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
    // Makes sure the screen has really changed to campaign 99; otherwise the press below would
    // test campaign 1 again.
    ASSERT_EQ(panel->campaignId(), 99);
    w.sink->sent.clear();
    // Earlier steps may have shown toasts, so the press is measured as one more than this count.
    const auto shown = Alerts::instance().toastsShown();
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_TRUE(w.sink->sent.empty());
    ASSERT_EQ(Alerts::instance().toastsShown(), shown + 1);
    EXPECT_EQ(Alerts::instance().toasts().back(), "Locked");

    c.IsOpenNormalStagePanel.set();
    c.openCampaignPanel(parsed<msg::DseStageList>("type: 1 campaignID: 1 stage { stageID: 110101 star: 3 }"));
    // The second reply reuses the same panel object. If filling it again also attached the fight
    // button's action again, one press would send two messages.
    ASSERT_EQ(MainWorldStageSelectNormalPanel::panel(), panel);
    EXPECT_EQ(panel->campaignId(), 1);
    w.sink->sent.clear();
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceBattleStart"}));
    // With 110101 as the one cleared stage of the reply, the screen chooses the stage after it,
    // 110102.
    EXPECT_EQ(MainWorldSystem::instance().getNormalStageData(), 110102);
}

TEST(WorldCampaignScreens, AnOpenPeriodBuildsTheMapAndAStageScreenSendsItsCommands) {
    SceneWorld w;
    campaignModules(w);
    addBattleModules(w.set);
    constexpr long long kStart = 1700000000;
    // The server time counts in seconds and the reply's time in milliseconds, so the season has
    // been open for one minute. The clock is set before the reply because handling the reply
    // builds the map.
    PlayerOptData::instance().setServerTime(kStart + 60);
    auto& c = MainWorldSystem::instance();
    c.setIfOpenWorldCampaign(true);
    c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 time: 1700000000000 "
                                           "stage { stageID: 10001 star: 3 bossindex: 1 } "
                                           "stage { stageID: 10002 star: 0 bossindex: 1 }"));
    // The reply alone must bring up both the map scene and its head-up display; nothing else in
    // this test opens them.
    ASSERT_TRUE(w.scenes().currentScene && w.scenes().currentScene->className() == "WorldCampaignScene");
    ASSERT_TRUE(w.scenes().currentUI && w.scenes().currentUI->className() == "WorldBattleUI");
    w.sink->sent.clear();
    // Opened directly by stage id instead of by a tap on the map. Stage 10001 has its three stars
    // from the reply above, which the gift needs.
    WorldCampaignPanel::open(10001);
    auto panel = WorldCampaignPanel::panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->layout->findPath("btn_gift")->isVisible()) << "three stars, gift not taken";
    SceneWorld::click(panel->layout->findPath("btn_gift/btn").get());
    SceneWorld::click(panel->layout->findPath("btn_fight/btn").get());
    // The gift sends the first message and the fight the second, in the order of the presses.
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
        // The VIP level is read from the shipped table, so the tests follow a changed table. A
        // missing value becomes 0, which the one-key test rejects before relying on it.
        need = ViplDataLib::getworldQuickSweep().value_or(0);
    }
    // Local midnight of 14 November 2023, the season's start.
    static long long seasonStart() {
        // The fields count from 1900 and from month 0, so 123 and 10 mean November 2023. With -1
        // mktime works out daylight saving itself. Using local time keeps the displayed day at the
        // 14th in whatever time zone the tests run.
        std::tm t{};
        t.tm_year = 123;
        t.tm_mon = 10;
        t.tm_mday = 14;
        t.tm_isdst = -1;
        return static_cast<long long>(std::mktime(&t));
    }
    // Enters the open season with these fields of the data reply.
    void enter(int vip, const std::string& fields) {
        // Player level and clock come first because the reply below builds the display from them.
        // The clock stands one hour into the season.
        PlayerOptData::instance().setViplevel(vip);
        PlayerOptData::instance().setServerTime(seasonStart() + 3600);
        auto& c = MainWorldSystem::instance();
        c.setIfOpenWorldCampaign(true);
        // The reply carries the season's start in milliseconds. The caller's fields are spliced in
        // between, and one cleared stage follows them.
        c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 time: " + std::to_string(seasonStart() * 1000) + " " + fields +
                                               " stage { stageID: 10001 star: 3 bossindex: 1 }"));
        // A fatal failure in a helper leaves only the helper, so the calling test would go on from
        // here.
        ASSERT_NE(WorldBattleUI::current(), nullptr);
    }
    // Needs a display to be up, so enter() has to run first.
    LayoutNode* hud() { return WorldBattleUI::current()->root(); }
    std::string textOf(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(hud()->findPath(path).get());
        return l ? l->getString() : "<none>";
    }
    void press(const std::string& path) { SceneWorld::click(hud()->findPath(path).get()); }
    // True only for the one-key question itself: another dialog has a different text, and without
    // a dialog there is no request to compare.
    static bool dialogAsks() {
        const auto& d = Alerts::instance().openRequest();
        return d && d->text == english("panel_AlertWorldCampaignOneKey_com_1");
    }
    // Does nothing when no dialog is open, so it can also tidy up after a press that may already
    // have closed it.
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
    // The dates expected below depend on this length, so a changed table is reported here first.
    ASSERT_EQ(base->duraTime, 7) << "the shipped season lasts a week";
    EXPECT_EQ(textOf("top/txt_title"), english("ui_world_battle_title"));
    // The arguments are month, day, month, day and hour. A week from the 14th ends on 14 + 7 - 1 =
    // 20, and its last second is written as 24 o'clock of that day.
    EXPECT_EQ(textOf("txt_title"), english("ui_world_battle_open_time", {LangArg(11LL), LangArg(14LL), LangArg(11LL),
                                                                         LangArg(20LL), LangArg(24LL)}));
    EXPECT_EQ(textOf("bottom/btn_rank/txt_rank"), english("ui_campBattle_onekey"));
    EXPECT_EQ(textOf("bottom/areaButton/txt_mapButton"), english("ui_world_battle_area_title"));
    EXPECT_FALSE(hud()->findPath("top/btn_normal")->isVisible());
}

// Enters twice with the same fields. The first time the question appears unasked; cancelling sends
// nothing, while pressing the button and confirming sends the fight's single message.
TEST_F(WorldBattleHud, TheOneKeyFightAsksFirstAndItsDialogOpensByItselfOnce) {
    ASSERT_GT(need, 0);
    enter(need, "worldwar_history: true nobuff_stage_max: 10003 quick_sweep: 0");
    ASSERT_TRUE(dialogAsks()) << "offered, the fight asks by itself";
    // Entering has sent messages of its own; they are dropped so that an empty list speaks for the
    // cancel alone.
    w.clearCalls();
    cancelDialog();
    EXPECT_TRUE(w.sent().empty()) << "cancelled, nothing is fought";
    press("bottom/btn_rank/btn");
    ASSERT_TRUE(dialogAsks());
    Alerts::instance().pressOk();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceWorldWar"}));
    // Closes whatever may still be open, so a dialog left from the press cannot be taken for one
    // opened by the second visit.
    cancelDialog();
    SceneSystem::instance().initBaseScene();
    // Level and fields are those of the first visit, so nothing but the once-a-run rule can keep
    // the dialog shut.
    enter(need, "worldwar_history: true nobuff_stage_max: 10003 quick_sweep: 0");
    EXPECT_FALSE(Alerts::instance().dialogOpen()) << "the dialog opens by itself once a run";
}

TEST_F(WorldBattleHud, TheOneKeyFightsRefusalsSayWhyAndOpenNoDialog) {
    // Each case breaks one condition and meets the other two, so the toast names the reason under
    // test: VIP level, a finished campaign, or a stage to fight.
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
        // Arms the automatic question again for each case. Without this, a closed dialog could
        // merely mean that it had already opened once in this run.
        MainWorldSystem::instance().isShowAlert = true;
        // One level below the table's value tests the border itself.
        enter(c.enoughVip ? need : need - 1, c.fields);
        EXPECT_FALSE(Alerts::instance().dialogOpen()) << "the dialog does not open by itself";
        w.clearCalls();
        press("bottom/btn_rank/btn");
        EXPECT_FALSE(Alerts::instance().dialogOpen());
        // Comparing the whole list also rules out a second toast from another refusal.
        EXPECT_EQ(w.toasts(), (std::vector<std::string>{c.toast}));
        EXPECT_TRUE(w.sent().empty());
        // Leaves the display, so the next case builds its own from new fields.
        SceneSystem::instance().initBaseScene();
    }
}

// Once the server has said the one-key fight is spent, its button stays
// disabled on this screen, whatever a later reply of the fight says.
TEST_F(WorldBattleHud, TheOneKeyButtonOnceDisabledStaysDisabled) {
    enter(0, "quick_sweep: 1");
    // The pointer is used again after two more replies, so the display has to keep this very
    // button through them.
    auto* button = dynamic_cast<engine::Pressable*>(hud()->findPath("bottom/btn_rank/btn").get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    auto& c = MainWorldSystem::instance();
    // The request comes before the reply, so the reply is handled as the answer to a one-key
    // fight. Its quick_sweep of 0 says the fight is available again, which must not enable the
    // button.
    c.OneKeyFight();
    c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 quick_sweep: 0 time: " + std::to_string(seasonStart() * 1000) +
                                           " stage { stageID: 10001 star: 3 bossindex: 1 }"));
    c.showSweepResult(parsed<msg::DseBattleStartBySweep>("battlelist { type: 40 }"));
    ASSERT_NE(WorldBattleUI::current(), nullptr);
    EXPECT_FALSE(button->isEnabled());
}

// The map button leads back to the chapter map of the kind shown before the world campaign. The
// two kinds differ in the requests they send and in the type written in the stage list request.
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
        // Without this step the normal kind is the last one shown; the call makes it the elite
        // kind before the world campaign is entered.
        if (c.elite) MainWorldSystem::instance().initSpecialCampaign({});
        enter(0, "");
        w.clearCalls();
        press("bottom/areaButton/btn");
        EXPECT_EQ(w.sent(), c.sent);
        // Runs parallel to the list of names: the text at an index belongs to the message named at
        // the same index.
        const auto& texts = w.sink->texts;
        // Searches from the back for the latest stage list request. The iterator becomes a forward
        // index by rend - at - 1: found first from the back in a list of two, that is 2 - 0 - 1 =
        // 1.
        const auto at = std::find(w.sink->sent.rbegin(), w.sink->sent.rend(), "DceStageList");
        // Must hold before the index is used: a name not found would give -1, which the cast turns
        // into a huge index.
        ASSERT_NE(at, w.sink->sent.rend());
        EXPECT_NE(texts[static_cast<std::size_t>(w.sink->sent.rend() - at - 1)].find("type: " + std::to_string(c.type)),
                  std::string::npos);
    }
}

TEST_F(WorldBattleHud, TheRulesTheLineUpAndHome) {
    enter(0, "");
    w.clearCalls();
    press("shuoming");
    EXPECT_EQ(EventsFake::instance().places.of<ports::EventRules>(), (std::vector<ports::EventRules>{{47}}));
    // Cleared between the presses, so the line-up check does not see the rules page opened before
    // it.
    w.clearCalls();
    press("bottom/btn_change/btn");
    EXPECT_EQ(FleetFake::instance().places.of<ports::LineUp>(), (std::vector<ports::LineUp>{{.formation = true}}));
    // The corner button leaves the world campaign for the home port, so the display is not used
    // after this press.
    press("topRight");
    ASSERT_TRUE(w.scenes().currentScene);
    EXPECT_EQ(w.scenes().currentScene->className(), "BaseScene");
}

TEST(CampaignHud, ADailyTasksJumpGoesOnToTheWorldCampaignOnce) {
    SceneWorld w;
    campaignModules(w);
    // The reference stays in use after the module is added, so the flag can be raised here and
    // read again once the map has taken it.
    auto& tasks = w.set.add<DayMissionSystem>();
    tasks.world_campaign_flag = true;
    enterCampaign();
    EXPECT_FALSE(tasks.world_campaign_flag);
    EXPECT_TRUE(MainWorldSystem::instance().getIfOpenWorldCampaign());
    EXPECT_EQ(w.sink->sent.back(), "DceStageList");
    // The second entry may add no message at all, so the counts before and after it are compared,
    // not just the last name.
    const auto sent = w.sink->sent.size();
    enterCampaign();
    EXPECT_EQ(w.sink->sent.size(), sent) << "the jump is taken once";
}

// Leaving the map for the home port ends the tutorial's hold on it: the
// first-run flag and the overlay go, and at level 2 the pause as well.
TEST(CampaignHud, TheReturnHomeFreesTheTutorialsFlagsAndOverlay) {
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        // A new world for each level, so the flags and the scene of one round do not reach the
        // next.
        SceneWorld w;
        campaignModules(w);
        // The module setup leaves the player at level 20; the level under test has to replace it
        // before the map is entered.
        w.setPlayer(level);
        enterCampaign();
        auto* hud = MainWorldCampaignUI::current();
        ASSERT_NE(hud, nullptr);
        auto& t = TutorialManager::instance();
        t.pause = true;
        t.first = true;
        w.tutorial->calls.clear();
        SceneWorld::click(hud->root()->findPath("topRight").get());
        // At level 2 the pause is lifted. At level 3 it stays as set, while the first-run flag is
        // lowered at both levels.
        EXPECT_EQ(t.pause, level != 2);
        EXPECT_FALSE(t.first);
        EXPECT_EQ(w.tutorial->count("CampaignMapLeft"), 1);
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
    auto* locked = hud->root()->findPath("areaRight_l").get();
    ASSERT_NE(locked, nullptr);
    // The locked arrow stands in for the working one, so exactly one of the two may be visible.
    ASSERT_TRUE(locked->isVisible());
    EXPECT_FALSE(hud->root()->findPath("btn_areaRight")->isVisible());
    // Kept to show that the tap pages nowhere; the toast alone would not prove that.
    const int area = MainWorldSystem::instance().getLookArea();
    SceneWorld::click(locked);
    ASSERT_FALSE(Alerts::instance().toasts().empty());
    EXPECT_EQ(Alerts::instance().toasts().back(), "This area is not open yet.");
    EXPECT_EQ(MainWorldSystem::instance().getLookArea(), area);
}

// The map's head-up display as the player finds it on entering a campaign
// map, with what its controls send.
class CampaignMapHud : public ::testing::Test {
protected:
    void SetUp() override { campaignModules(w); }
    // Asks for the current display on each call, since entering the campaign again may build
    // another one. The helpers below go through it and keep no pointers of their own.
    LayoutNode* hud() {
        auto* ui = MainWorldCampaignUI::current();
        return ui ? ui->root() : nullptr;
    }
    engine::Node* node(const std::string& path) {
        auto* r = hud();
        return r ? r->findPath(path).get() : nullptr;
    }
    // False for a missing node as well as for a hidden one.
    bool shown(const std::string& path) {
        auto* n = node(path);
        return n && n->isVisible();
    }
    std::string textOf(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(node(path));
        return l ? l->getString() : "<none>";
    }
    // A node that is missing or cannot be pressed counts as not enabled.
    static bool enabled(engine::Node* n) {
        auto* b = dynamic_cast<engine::Pressable*>(n);
        return b && b->isEnabled();
    }
    // The texts of a node's labels, in their order.
    static std::string labels(engine::Node* n) {
        // Adds a node's own text before its children's, at every depth and without separators, so
        // a line made of several labels reads as one string.
        std::string out;
        if (!n) return out;
        if (auto* l = dynamic_cast<engine::Label*>(n)) out += l->getString();
        for (const auto& c : n->getChildren()) out += labels(c.get());
        return out;
    }
    static const std::vector<std::string>& eliteRequests() {
        static const std::vector<std::string> sent{"DceGuildScienceList", "DceStageList"};
        return sent;
    }
    SceneWorld w;
};

TEST_F(CampaignMapHud, TheTabOfTheShownKindIsDisabledAndTheEliteTabIsGatedAtLevelSeventeen) {
    struct Case {
        int level;
        std::vector<std::string> sent;
        std::vector<std::string> toasts;
    };
    // Levels 16 and 17 lie on either side of the gate: the first gets a toast and sends nothing,
    // the second sends the elite requests without a toast.
    const Case cases[] = {
        {16, {}, {english("ui_main_function_scientific", {LangArg(17LL)})}},
        {17, eliteRequests(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        w.setPlayer(c.level);
        enterCampaign();
        ASSERT_NE(hud(), nullptr);
        EXPECT_EQ(textOf("top/btn_normal/txt_name"), english("ui_mainWorld_battle_normal"));
        EXPECT_EQ(textOf("top/btn_special/txt_name"), english("ui_mainWorld_battle_special"));
        EXPECT_FALSE(enabled(node("top/btn_normal/btn_redLab"))) << "the normal map is shown";
        EXPECT_TRUE(enabled(node("top/btn_special/btn_redLab")));
        EXPECT_TRUE(shown("all_star")) << "the star line belongs to the normal kind";
        w.clearCalls();
        // A disabled tab refuses the press, which the false result shows. The elite tab below
        // accepts it even at level 16, and its refusal comes as a toast.
        EXPECT_FALSE(pressButton(node("top/btn_normal/btn_redLab")));
        EXPECT_TRUE(w.sent().empty()) << "the shown tab asks for nothing";
        ASSERT_TRUE(pressButton(node("top/btn_special/btn_redLab")));
        EXPECT_EQ(w.sent(), c.sent);
        EXPECT_EQ(w.toasts(), c.toasts);
    }
    // In the elite kind the tabs change places and the star line goes.
    MainWorldSystem::instance().initSpecialCampaign({});
    ASSERT_NE(hud(), nullptr);
    EXPECT_TRUE(enabled(node("top/btn_normal/btn_redLab")));
    EXPECT_FALSE(enabled(node("top/btn_special/btn_redLab")));
    EXPECT_FALSE(shown("all_star"));
    EXPECT_FALSE(shown("bottom/normal_reward"));
    EXPECT_TRUE(shown("bottom/special_reward"));
    w.clearCalls();
    ASSERT_TRUE(pressButton(node("top/btn_normal/btn_redLab")));
    // Going back asks for two things, the stage list and the last ids, unlike the elite kind's
    // pair.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList", "DceAllLastID"}));
}

// Other screens leave a mark that the map, once built, goes on to the
// elite campaign; each mark is taken once, and the elite campaign's level
// gate holds for it as for the tab.
TEST_F(CampaignMapHud, EveryJumpToTheEliteCampaignIsTakenOnceAndGatedByLevel) {
    auto& tasks = w.set.add<DayMissionSystem>();
    auto& goals = w.set.add<ChengJiuSystem>();
    struct Case {
        const char* name;
        std::function<void()> mark;
        std::function<bool()> marked;
    };
    // Each case pairs a way to set a mark with a way to read it, so one loop can treat marks held
    // by three different systems alike.
    const Case cases[] = {
        {"daily task", [&] { tasks.special_flag = true; }, [&] { return tasks.special_flag; }},
        {"adviser, reward double or goods event", [] { places::open(ports::EliteOnNextMapEntry{}); },
         [] { return MainWorldSystem::instance().eliteOnNextEntry; }},
        {"blueprint source", [] { MainWorldSystem::instance().Show_IsSpecialStage = true; },
         [] { return MainWorldSystem::instance().Show_IsSpecialStage; }},
        {"achievement", [&] { goals.special_flag = true; }, [&] { return goals.special_flag; }},
    };
    for (const auto& c : cases) {
        // The gate lies at 17, so 16 is refused and 20 passes.
        for (const int level : {16, 20}) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            w.setPlayer(level);
            // Set before the entry, because building the map is what looks for the mark.
            c.mark();
            w.clearCalls();
            enterCampaign();
            // The mark is taken at level 16 too, where the jump is refused; it does not wait for
            // the player to reach the level.
            EXPECT_FALSE(c.marked()) << "the mark is taken";
            if (level < 17) {
                EXPECT_TRUE(w.sent().empty());
                EXPECT_EQ(w.toasts(), (std::vector<std::string>{english("ui_main_function_scientific", {LangArg(17LL)})}));
            } else {
                EXPECT_EQ(w.sent(), eliteRequests());
                EXPECT_TRUE(w.toasts().empty());
            }
            w.clearCalls();
            // The second entry comes without a new mark, so a request here would mean that the
            // first entry left one behind.
            enterCampaign();
            EXPECT_TRUE(w.sent().empty()) << "taken once";
        }
    }
}

// The map built after the tutorial's scripted campaign battle ends the
// scripted data and resumes the tutorial a second later.
TEST_F(CampaignMapHud, TheMapAfterTheScriptedBattleResumesTheTutorialASecondLater) {
    auto& env = AppEnvironment::instance();
    // The timer runs on the environment's scheduler, which the runs below move forward, while its
    // own clock answers a constant 0.
    w.set.add<GameTimer>(env.scheduler, [] { return 0LL; });
    // Stands for the scripted battle just fought. It is set before the entry because building the
    // map ends it.
    VirtualBattleShipDataLib::setReplaceVirtualData(true);
    w.clearCalls();
    enterCampaign();
    EXPECT_FALSE(VirtualBattleShipDataLib::isReplaceVirtualData());
    EXPECT_EQ(w.tutorial->count("ScriptedFightMapBack"), 0);
    w.run(0.5);
    EXPECT_EQ(w.tutorial->count("ScriptedFightMapBack"), 0) << "not before the second";
    // Together with the 0.5 before it this makes 1.2 seconds, past the one-second delay, and the
    // call must have come exactly once.
    w.run(0.7);
    EXPECT_EQ(w.tutorial->count("ScriptedFightMapBack"), 1);
    w.clearCalls();
    enterCampaign();
    // Longer than the delay, so a call started by this second entry would have arrived by now.
    w.run(1.5);
    EXPECT_EQ(w.tutorial->count("ScriptedFightMapBack"), 0) << "without the scripted battle the map resumes nothing";
}

TEST_F(CampaignMapHud, TheRankingAsksForTheKindsListAndInStoreReviewLeadsHome) {
    enterCampaign();
    EXPECT_EQ(textOf("bottom/txt_rank"), english("ui_mainWorld_rank"));
    w.clearCalls();
    ASSERT_TRUE(pressButton(node("bottom/btn_rank")));
    ASSERT_EQ(w.sent(), (std::vector<std::string>{"DceRankList"}));
    // The name shows that a ranking was asked for; the text shows which one, type 2 for the normal
    // kind.
    EXPECT_NE(w.sink->texts.back().find("type: 2"), std::string::npos) << w.sink->texts.back();

    // Store review: this build's number is above the server's.
    auto& g = StartupGlobals::instance();
    g.ClientBuild = 120;
    g.ServerBuild = 119;
    // Entered again so that the display is built with the changed build numbers; the button's
    // label depends on them.
    enterCampaign();
    EXPECT_EQ(textOf("bottom/txt_rank"), english("ui_campBattle_return"));
    w.clearCalls();
    ASSERT_TRUE(pressButton(node("bottom/btn_rank")));
    const auto sent = w.sent();
    // Going home may send messages of its own, so the ranking request alone is counted instead of
    // expecting an empty list.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "DceRankList"), 0) << "no ranking is asked for";
    ASSERT_TRUE(w.scenes().currentScene);
    EXPECT_EQ(w.scenes().currentScene->className(), "BaseScene");
}

TEST_F(CampaignMapHud, TheLineUpOpensTheFleetsFormation) {
    enterCampaign();
    EXPECT_EQ(textOf("bottom/txt_change"), english("ui_mainWorld_change"));
    EXPECT_EQ(textOf("bottom/btn_quick/txt_name"), english("ui_mainWorld_quick_sweep"));
    EXPECT_EQ(textOf("bottom/reward_label"), english("panel_stage_reward_title"));
    w.clearCalls();
    ASSERT_TRUE(pressButton(node("bottom/btn_change")));
    // The press has to ask the fleet for its line-up with the formation open, once and with
    // nothing else.
    EXPECT_EQ(FleetFake::instance().places.of<ports::LineUp>(), (std::vector<ports::LineUp>{{.formation = true}}));
}

TEST_F(CampaignMapHud, TheQuickSweepAsksForItsVipLevelThenForLevelTwenty) {
    const int vip = ViplDataLib::getSupermopup_normal().value_or(0);
    // With a table value of 0 no player could be below the VIP level and the first case would test
    // nothing.
    ASSERT_GT(vip, 0);
    struct Case {
        const char* name;
        int level, vip;
        std::string toast;
    };
    // Each case fails one condition alone: the first is well above level 20 but one VIP level
    // short, the second has the VIP level but is one level short.
    const Case cases[] = {
        {"VIP below at level 30", 30, vip - 1, english("panel_onekey_supply_vip_unopen", {LangArg(static_cast<long long>(vip))})},
        {"VIP enough at level 19", 19, vip, english("ui_main_function_scientific", {LangArg(20LL)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.setPlayer(c.level);
        PlayerOptData::instance().setViplevel(c.vip);
        enterCampaign();
        w.clearCalls();
        ASSERT_TRUE(pressButton(node("bottom/btn_quick/btn_red")));
        EXPECT_EQ(w.toasts(), (std::vector<std::string>{c.toast}));
        EXPECT_TRUE(w.sent().empty());
    }
}

// The reward double's banner while its offer runs for a player not below
// its level; the recharge double's in the first week from level 6, and in
// the second week on the days whose seven-day recharge is waiting or taken.
TEST_F(CampaignMapHud, TheBannersOfTheRewardDoubleAndTheRechargeDouble) {
    auto& activities = ActivitiesFake::instance();
    auto& events = *EventsFake::find();
    struct Case {
        const char* name;
        bool offer, belowLevel;
        int level, day;
        std::vector<int> recharge;  // the seven-day states, day 1 first
        bool rewardBanner, rechargeBanner;
    };
    // Day n is found at index n - 1. Day 9 is 2, taken; day 10 is 0, not made; day 11 is 1,
    // waiting.
    const std::vector<int> fortnight{1, 1, 1, 1, 1, 1, 1, 0, 2, 0, 1, 0, 0, 0};
    const Case cases[] = {
        {"offer running", true, false, 20, 20, {}, true, false},
        {"offer below its level", true, true, 20, 20, {}, false, false},
        {"day 3 at level 5", false, false, 5, 3, {}, false, false},
        {"day 3 at level 6", false, false, 6, 3, {}, false, true},
        {"day 10, its recharge not made", false, false, 20, 10, fortnight, false, false},
        {"day 9, its recharge taken", false, false, 20, 9, fortnight, false, true},
        {"day 11, its recharge waiting", true, false, 20, 11, fortnight, true, true},
        {"day 12 without the data", false, false, 20, 12, {}, false, false},
        {"day 15", false, false, 20, 15, fortnight, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        activities.answer("getJiangLiDaFanBeiIsOpenFlag", c.offer);
        events.answer("rewardDoubleIsLimitLv", c.belowLevel);
        events.answer("rewardDoubleSmallTitle", "reward_double_title_small_3.png");
        // Answers for 31 days are set in every round, with no value beyond the case's list, so
        // that no answer from the round before remains.
        for (int day = 1; day <= 31; ++day) {
            const auto at = static_cast<std::size_t>(day - 1);
            events.answer(callText("likeRechargeDayState", day), at < c.recharge.size() ? std::optional(c.recharge[at]) : std::nullopt);
        }
        w.setPlayer(c.level);
        // The day since registration and the level are set before the entry, because the banners
        // are chosen when the display is built.
        PlayerOptData::instance().setRegDayCount(c.day);
        enterCampaign();
        EXPECT_EQ(shown("reward_double"), c.rewardBanner);
        EXPECT_EQ(shown("recharge_double"), c.rechargeBanner);
        if (c.rechargeBanner && !c.rewardBanner) {
            // When the recharge double is shown alone it moves to the height of the hidden reward
            // double, whose node still exists to compare with.
            EXPECT_EQ(node("recharge_double")->getPositionY(), node("reward_double")->getPositionY()) << "in the reward double's place";
        }
    }
}

TEST_F(CampaignMapHud, TheStarLineShowsTheEarnedAndTheTotalStars) {
    enterCampaign();
    MainWorldCampaignUI::setStar(14, 30);
    EXPECT_EQ(labels(node("all_star")), "14/30");
    MainWorldCampaignUI::setStar(15, 30);
    // Old labels left in place would make the joined text "14/3015/30", so the exact match also
    // proves that they are gone.
    EXPECT_EQ(labels(node("all_star")), "15/30") << "the line is replaced";
}

// The world has no campaign modules and no display. The static operations must return quietly in
// that state and must not create a display themselves.
TEST(CampaignHud, OperationsDoNothingWhileItIsNotShown) {
    SceneWorld w;
    MainWorldCampaignUI::setTitle("Area");
    MainWorldCampaignUI::setStar(3, 9);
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
    // Leaves the chapter map first, so that finding it after the click proves the button has
    // rebuilt it.
    w.scenes().initBaseScene();
    // This reference keeps the screen alive through the scene change that the click causes, so it
    // can still be cleared afterwards.
    SceneObjectPtr screen = std::make_shared<MainWorldUI>();
    auto* ui = dynamic_cast<MainWorldUI*>(screen.get());
    ASSERT_TRUE(ui);
    EXPECT_EQ(MainWorldUI::getInstance(), ui);
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    (void)left;
    (void)bottom;
    ASSERT_TRUE(ui->closeButton());
    // The button sits 45 in from the right and the top edge of the visible area, wherever those
    // edges lie.
    EXPECT_FLOAT_EQ(ui->closeButton()->getPositionX(), right - 45);
    EXPECT_FLOAT_EQ(ui->closeButton()->getPositionY(), top - 45);
    EXPECT_EQ(ui->root()->getChildrenCount(), 1u) << "a plain node with the button alone";
    SceneWorld::click(ui->closeButton());
    EXPECT_EQ(w.scenes().currentScene->className(), "MainWorldCampaignScene");
    ui->clear();
    // Clearing must drop both the shared instance and the button, even though the object itself
    // still lives here.
    EXPECT_FALSE(MainWorldUI::getInstance());
    EXPECT_FALSE(ui->closeButton());
}

TEST(PurchasePrice, TheNthPurchaseTakesTheNthPriceAndTheLastRepeats) {
    SceneWorld w;
    campaignModules(w);
    // The price list of 110102 is 20, then 40. None bought gives the first price, one bought the
    // second; five bought stays at the last, and a negative count falls back to the first.
    const std::pair<int, int> cases[] = {{0, 20}, {1, 40}, {5, 40}, {-1, 20}};
    for (auto [bought, price] : cases) EXPECT_EQ(BuyStageCountPanel::price(110102, bought), price) << bought;
    EXPECT_EQ(BuyStageCountPanel::price(110101, 0), 0) << "a stage that sells none";
}

}  // namespace
}  // namespace kh::test
