// The dice board and the march gacha end to end against the devserver's standard world,
// headless: from the home port the activity bar's dice-board entry opens the
// board with the account's dice; a roll moves the marker by the world's
// next die, takes one die and the board follows the server. A refused roll
// (the server's code 2) shows its text and takes nothing. The march gacha's
// entry opens its screen with the march state; a march moves it on by the
// world's next roll, and its draw goes out as the shop's march draw. A
// Riraru stage's fight plays its battle and the battle's exit reopens the
// stages with the win counted. The lucky robbery's draw counts on its page,
// and its box screen claims the box the draws reached; a box short of draws
// is refused with its text. A won Riraru stage without a buff takes the buff
// chosen in its choice window.
// Nothing waits
// afterwards: no loading frame, no touch lock.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <httplib.h>

#include "BattleSides.h"
#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "world/StateKit.h"
#include "app/activities/ActivityBar.h"
#include "app/base/SceneSystem.h"
#include "app/events/ActivityMonopolySystem.h"
#include "app/events/MarchGachaSystem.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/ActivityLuckyRobberySystem.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/base/ScreenRows.h"
#include "../app/client/RunningBattle.h"
#include "app/protocol/BattleTypes.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/kit/LayoutRowList.h"
#include "app/events/screens/BoardScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/shell/utils/Config_LocaleText.h"

using namespace kh;

namespace {

using test::press;

struct BoardRun : test::DevRun {
    using test::DevRun::DevRun;
    // Unfolds the activity bar and taps the dice board's entry.
    bool openBoard() { return openEntry(ActivityMonopolySystem::kSwitch, [] { return ActivityMonopolyPanel::isOpen(); }); }
    // Unfolds the activity bar and taps the entry `id`, until `open` holds.
    bool openEntry(int id, const std::function<bool()>& open) {
        return tapActivityEntry(id) && world.runUntil(open, 10) && world.runUntil([] { return test::settled(); }, 10);
    }
    long long serverBoard(const char* key) {
        auto r = control.Get("/control/state?uid=10001");
        const auto s = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        if (!s.is_object() || !s.contains("events") || !s["events"].contains("monopoly")) return -1;
        return s["events"]["monopoly"].value(key, -1LL);
    }
};

}  // namespace

TEST(EventBoardE2e, TheBarOpensTheDiceBoardAndARollMovesTheMarker) {
    BoardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openBoard()) << w.status();
    auto& m = ActivityMonopolySystem::instance();
    EXPECT_EQ(m.FreeTimes, 5);
    EXPECT_EQ(m.currentPos, 0);
    auto panel = ActivityMonopolyPanel::panel();
    ASSERT_TRUE(panel);

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_roll"); }));
    ASSERT_TRUE(w.runUntil([&m] { return m.FreeTimes == 4; }, 10)) << w.status();
    EXPECT_EQ(m.Steps, std::vector<int>{3}) << "the world's first die";
    EXPECT_EQ(m.currentPos, 3);
    EXPECT_EQ(m.Rewards[3], 0) << "the marker on cell 3 is taken";
    EXPECT_EQ(m.Already[3], 1);
    EXPECT_FALSE(m.Gifts.empty()) << "what the cell gave";
    EXPECT_EQ(run.serverBoard("count"), 4);
    EXPECT_EQ(run.serverBoard("currpos"), 3);
    EXPECT_NE(panel->lastRoll, "");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The eight dice play for the four rewards on show, after a single die as
// straight after opening: the world rolls them, grants those rewards and what
// the marker meets, and takes one die.
TEST(EventBoardE2e, TheEightDicePlayForTheRewardsOnShow) {
    BoardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    auto before = run.control.Get("/control/state?uid=10001");
    ASSERT_TRUE(before);
    const auto was = nlohmann::json::parse(before->body);
    ASSERT_TRUE(run.openBoard()) << w.status();
    auto& m = ActivityMonopolySystem::instance();
    ASSERT_EQ(m.Gifts.size(), 4u) << "the open answer shows the four rewards";
    auto panel = ActivityMonopolyPanel::panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_roll"); }));
    ASSERT_TRUE(w.runUntil([&m] { return m.FreeTimes == 4; }, 10)) << w.status();
    ASSERT_EQ(m.currentPos, 3);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_eight"); }));
    ASSERT_TRUE(w.runUntil([&m] { return m.FreeTimes == 3; }, 10)) << w.status() << " / " << panel->lastRoll;
    EXPECT_EQ(m.MulDice, (std::vector<int>{4, 2, 6, 1, 5, 3, 4, 2}));
    EXPECT_EQ(panel->lastRoll, kh::test::english("panel_activity_monopoly_rolled", {std::string("4 2 6 1 5 3 4 2")}));
    EXPECT_EQ(m.currentPos, 0) << "a lap from cell 3 by 27";
    EXPECT_EQ(m.Gifts.size(), 8u) << "the four rewards and the four markers met";
    EXPECT_EQ(run.serverBoard("count"), 3);
    EXPECT_EQ(run.serverBoard("currpos"), 0);
    auto after = run.control.Get("/control/state?uid=10001");
    ASSERT_TRUE(after);
    const auto now = nlohmann::json::parse(after->body);
    EXPECT_EQ(devserver::world::playerFigure(now, "gold"), devserver::world::playerFigure(was, "gold") + 100 + 5000 + 1200);
    EXPECT_EQ(devserver::world::playerFigure(now, "cash"), devserver::world::playerFigure(was, "cash") + 20);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventBoardE2e, ARefusedRollShowsItsTextAndTakesNoDie) {
    BoardRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openBoard()) << w.status();
    ASSERT_TRUE(run.control.Get("/control/result?request=DceMillionaire&code=2"));
    auto panel = ActivityMonopolyPanel::panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_roll"); }));
    const std::string refused = kh::test::english("panel_activity_monopoly_error_2");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused); }, 10));
    EXPECT_EQ(ActivityMonopolySystem::instance().FreeTimes, 5);
    EXPECT_EQ(run.serverBoard("count"), 5);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventBoardE2e, TheMarchEntryOpensTheMarchAndAMarchMovesItOn) {
    // The account holds the gems of the draw and its item on the server.
    BoardRun run(test::opening({MarchGachaSystem::kSwitch}, [](nlohmann::json& s) { s["player"]["cash"] = 5000; }));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openEntry(MarchGachaSystem::kSwitch, [] { return MarchGachaPanel::isOpen(); })) << w.status();
    auto& m = MarchGachaSystem::instance();
    EXPECT_EQ(m.tendiscount, 1) << "the world's ten-draw discount";
    EXPECT_EQ(m.doubleleft, 3);
    auto panel = MarchGachaPanel::panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_one"); }));
    ASSERT_TRUE(w.runUntil([&m] { return m.cachePkg() != nullptr; }, 10)) << w.status();
    EXPECT_EQ(m.cachePkg()->step(), 2) << "the world's first roll";
    EXPECT_EQ(m.cachePkg()->doublenum(), 2);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The draw goes through the shop's blueprint draw with the march mark.
    EXPECT_EQ(PlayerOptData::instance().getCash(), 5000) << "the login's record carries the server's gems";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_draw_one"); }));
    ASSERT_TRUE(w.runUntil([&run] { return !test::received(run.control, "DceSpy").empty(); }, 10)) << w.status();
    const auto spy = test::received(run.control, "DceSpy");
    EXPECT_NE(spy.front().find("type: 1"), std::string::npos) << spy.front();
    EXPECT_EQ(test::received(run.control, "DceBuySpyItem").size(), 1u) << "the draw item bought first";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventBoardE2e, ARiraruFightPlaysItsBattleAndTheExitReopensTheStages) {
    BoardRun run(test::opening({ActivityRiraruSystem::kSwitch}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openEntry(ActivityRiraruSystem::kSwitch, [] { return ActivityRiraruPanel::isOpen(); })) << w.status();
    auto panel = ActivityRiraruPanel::panel();
    ASSERT_TRUE(panel && panel->list());
    ASSERT_EQ(panel->stages.front(), 101);
    auto row = std::dynamic_pointer_cast<LayoutRow>(panel->list()->getItemAt(1));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return row->node().findPath("btn_fight").get(); }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_EQ(test::battleType(), BattleTypes::BATTLE_TYPE_RIRARU);
    // The line-up against the stage's fleet of its table: one Pirate Raider.
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mine, test::kStandardLineUp);
    EXPECT_EQ(sides.enemyShips, (std::vector<int>{9001}));
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel");
    ASSERT_TRUE(press(BattleOverPanel::panel()->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene") && ActivityRiraruPanel::isOpen(); }, 30)) << w.status();
    const auto* stage = ActivityRiraruSystem::instance().stage(101);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->serverData.winnum, 1) << "the fresh info after the battle";
    EXPECT_EQ(stage->serverData.state, 1) << "its reward can be claimed";
    const auto s = nlohmann::json::parse(run.control.Get("/control/state?uid=10001")->body);
    EXPECT_EQ(s["events"]["riraru"]["stages"]["101"].value("winnum", 0), 1) << "the server keeps the win";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventBoardE2e, TheLuckyRobberysBoxScreenClaimsTheBoxItsDrawsReached) {
    BoardRun run(test::opening({ActivityLuckyRobberySystem::kSwitch}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openEntry(ActivityLuckyRobberySystem::kSwitch, [] { return ActivityLuckyRobberyPanel::isOpen(); }))
        << w.status();
    auto& r = ActivityLuckyRobberySystem::instance();
    ASSERT_TRUE(r.luckyParams);
    EXPECT_EQ(r.params.ticketnum, 10) << "the world's tickets";
    auto panel = ActivityLuckyRobberyPanel::panel();
    ASSERT_TRUE(panel);

    // One draw on the lucky page: a ticket goes, the page counts the draw and its prize is shown.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_one"); }));
    ASSERT_TRUE(w.runUntil([&r] { return r.luckyParams && r.luckyParams->totaltimes == 1; }, 10)) << w.status();
    EXPECT_EQ(r.params.ticketnum, 9);
    ASSERT_TRUE(w.runUntil([] { return BagChestOpenPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        return BagChestOpenPanel::panel()->layout->findPath("btn_buy/btn_red").get();
    }));
    ASSERT_TRUE(w.runUntil([] { return !BagChestOpenPanel::isOpen() && test::settled(); }, 10));

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_box"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityLuckyRobberyBoxPanel::isOpen(); }, 10)) << w.status();
    auto box = ActivityLuckyRobberyBoxPanel::panel();
    using Box = ActivityLuckyRobberyBoxPanel::Box;
    EXPECT_EQ(box->boxState(1), Box::Ready) << "one draw reaches the first box";
    EXPECT_EQ(box->boxState(2), Box::Short);

    const std::string got = kh::test::english("ui_world_battle_get_suc");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(box->list(), 1, "btn_get"); }));
    ASSERT_TRUE(w.runUntil([&r] { return r.ifGetBoxIndex(1, 1); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted(got));
    EXPECT_EQ(box->boxState(1), Box::Claimed);
    const auto s = run.state();
    ASSERT_TRUE(s.contains("events"));
    EXPECT_EQ(s["events"]["robbery"]["types"]["1"]["extrarewards"], nlohmann::json::array({1}));
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The second box needs five draws: the server refuses it and it stays open.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(box->list(), 2, "btn_get"); }));
    const std::string refused = kh::test::english("panel_activity_lucky_robbery_res_4");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused); }, 10)) << w.status();
    EXPECT_EQ(box->boxState(2), Box::Short);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventBoardE2e, AWonRiraruStageTakesTheBuffChosenInItsWindow) {
    BoardRun run(test::opening({ActivityRiraruSystem::kSwitch}, [](nlohmann::json& s) {
        s["events"]["riraru"]["stages"]["101"] = {{"winnum", 1}, {"boxaccepted", 0}, {"buffchose", 0}};
    }));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.openEntry(ActivityRiraruSystem::kSwitch, [] { return ActivityRiraruPanel::isOpen(); })) << w.status();
    auto& r = ActivityRiraruSystem::instance();
    ASSERT_EQ(r.GetIfChosenBuff(), 101);
    auto panel = ActivityRiraruPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_buff"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityRiraruChooseBuffPanel::isOpen(); }, 5)) << w.status();
    auto choice = ActivityRiraruChooseBuffPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*choice, "btn_buff1"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRiraruChooseBuffPanel::isOpen(); }, 10)) << w.status();
    EXPECT_EQ(r.stage(101)->serverData.buff, 1);
    const auto s = run.state();
    ASSERT_TRUE(s.contains("events"));
    EXPECT_EQ(s["events"]["riraru"]["stages"]["101"]["buffchose"], 1);
    EXPECT_FALSE(test::at(*panel, "btn_buff")->isVisible()) << "no won stage is left without a buff";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
