// The world campaign and the ladder modes at level 140 against the local
// server, each reached by touches as a player reaches it and each screen read
// before the press and after it: the world campaign's buff, attack purchase
// and star gift each change the stage pressed (the screen and the server say
// so) and the one-key fight shows its sweep results; the full assault's task
// reward reads taken and its final reward is offered once; the fleet raid's
// Fight, from the refit screen's link, plays the battle of the stage the raid
// screen names and the raid screen after it names the next one; so does the
// offshore exercise's, reached from the alloy furnace's mission.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Explorer.h"
#include "PlayLoopE2eKit.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/screens/FullAssaultPanel.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/protocol/BattleTypes.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/base/ScreenRows.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/WorldCampaignScene.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/WorldBattleUI.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/kit/AlertFrame.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// The daily tasks whose Go leads to the world campaign and to the stage tower.
constexpr int kWorldTask = 16, kTowerTask = 17;

// The commander's day: every daily task done and claimed but `task`, so
// that its row stands first in the list.
void onlyTaskOpen(json& state, int task) {
    auto& tasks = state["tasks"]["daily"]["tasks"];
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const bool open = static_cast<int>(i) + 1 == task;
        tasks[i]["finishedtimes"] = open ? 0 : 1;
        tasks[i]["hasgetreward"] = !open;
    }
}
void worldTaskOpen(json& state) { onlyTaskOpen(state, kWorldTask); }

// From the home port, the Go of the daily task `task`, pressed on its row.
::testing::AssertionResult pressTaskGo(test::LoopRun& run, int task) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    if (!run.tap([] { return test::LoopRun::home("topLeft", "richang_btn/btn"); }))
        return ::testing::AssertionFailure() << "no daily tasks button";
    if (!run.until([] { return DayMissionPanel::isOpen(); })) return ::testing::AssertionFailure() << run.world.status();
    auto panel = DayMissionPanel::panel();
    const auto at = std::find(panel->rows.begin(), panel->rows.end(), task);
    if (at == panel->rows.end()) return ::testing::AssertionFailure() << "task " << task << " is not listed";
    const int index = static_cast<int>(at - panel->rows.begin());
    if (!test::touchWhenReady(run.world, [&] { return test::listRowNode(panel->list().get(), index, "btn_blue/btn_blue"); }))
        return ::testing::AssertionFailure() << "the task's Go takes no touch";
    return ::testing::AssertionSuccess();
}

// The world campaign's map, reached from the home port through the daily
// tasks' Go of the world campaign's task.
::testing::AssertionResult openWorldMap(test::LoopRun& run) {
    if (auto pressed = pressTaskGo(run, kWorldTask); !pressed) return pressed;
    if (!run.until([] { return test::sceneIs("WorldCampaignScene", "WorldBattleUI") && WorldCampaignScene::current(); }, 20))
        return ::testing::AssertionFailure() << "no world map: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The stage tower, reached through the daily tasks' Go of its task.
::testing::AssertionResult openTower(test::LoopRun& run) {
    if (auto pressed = pressTaskGo(run, kTowerTask); !pressed) return pressed;
    if (!run.until([] { return GuardZonghengPanel::isOpen(); }, 20))
        return ::testing::AssertionFailure() << "no stage tower: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The map's node `name` (a stage's button "stage_<id>", its gift "gift_<id>").
engine::Node* onMap(const std::string& name) {
    auto* map = WorldCampaignScene::current();
    return map && map->elements ? map->elements->getChildByName(name) : nullptr;
}

// The stage's screen, opened by a touch of its button on the map.
::testing::AssertionResult openStage(test::LoopRun& run, int stage) {
    const std::string button = "stage_" + std::to_string(stage);
    if (!run.tap([button] { return onMap(button); })) return ::testing::AssertionFailure() << "no " << button << " to touch";
    if (!run.until([stage] { return WorldCampaignPanel::isOpen() && WorldCampaignPanel::panel()->stage() == stage; }))
        return ::testing::AssertionFailure() << "no stage screen of " << stage << ": " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The kept world-campaign record of `stage` on the server (null when none).
json worldRecord(const json& state, int stage) {
    const json world = state.contains("campaign") ? state["campaign"].value("world", json::object()) : json::object();
    for (const auto& s : world.value("stage", json::array()))
        if (s.value("stageID", 0) == stage) return s;
    return nullptr;
}

int field(const json& record, const char* key) { return record.is_object() ? record.value(key, 0) : 0; }

// The battle a mode's Fight started: it plays (of battle type `type`, against
// the stage `target`), the mode's screen closed under it; its result's OK
// leads back to the home port with `back` shown.
::testing::AssertionResult foughtAndBack(test::LoopRun& run, int type, const std::string& target,
                                          const std::function<bool()>& modeOpen) {
    if (!run.world.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                        !BattleScene::current()->units.empty(); },
                            20))
        return ::testing::AssertionFailure() << "no battle: " << run.world.status();
    if (modeOpen()) return ::testing::AssertionFailure() << "the battle leaves the mode's screen open";
    const auto against = test::battleTarget();
    if (test::battleType() != type || against != target)
        return ::testing::AssertionFailure() << "a battle of type " << test::battleType() << " against "
                                             << against.value_or("nothing");
    test::hurryBattle();
    if (!run.world.runUntil([] { return !battleover::openName().empty(); }, 60))
        return ::testing::AssertionFailure() << "no result: " << run.world.status();
    auto result = BattleOverPanel::panel();
    if (!result || !test::press(result->layout->findPath("btn_ok").get())) return ::testing::AssertionFailure() << "no OK";
    if (!run.until([&] { return test::sceneIs("BaseScene", "BaseUI") && modeOpen(); }, 30))
        return ::testing::AssertionFailure() << "not back on the mode: " << run.world.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

// The attack buff bought on stage 10002 reads one more on the buff screen and
// on the stage's screen; the server keeps it on that stage alone.
TEST(PlayLoopCampaignModesE2e, TheWorldCampaignsBuffIsBoughtForTheStagePressed) {
    test::LoopRun run(worldTaskOpen);
    ASSERT_TRUE(openWorldMap(run));
    const auto before = run.state();
    ASSERT_TRUE(openStage(run, 10002));
    EXPECT_EQ(shownAt<WorldCampaignPanel>("txt_buff_attack"), english("ui_world_battle_buff_attack", {0LL}));
    ASSERT_TRUE(run.tapOn<WorldCampaignPanel>("btn_buff_attack/btn"));
    ASSERT_TRUE(run.until([] { return WorldCampaignBuyBuffPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<WorldCampaignBuyBuffPanel>("buff_1/txt_count"), english("ui_world_battle_buff_attack", {0LL}));
    ASSERT_TRUE(run.tapOn<WorldCampaignBuyBuffPanel>("buff_1/btn_buy/btn_red"));
    ASSERT_TRUE(run.until([] {
        return shownAt<WorldCampaignBuyBuffPanel>("buff_1/txt_count") == english("ui_world_battle_buff_attack", {1LL});
    })) << run.world.status();
    EXPECT_TRUE(test::toasted(english("ui_world_battle_buy_buff_suc")));
    EXPECT_EQ(shownAt<WorldCampaignPanel>("txt_buff_attack"), english("ui_world_battle_buff_attack", {1LL}));
    const auto after = run.state();
    EXPECT_EQ(field(worldRecord(after, 10002), "add_attack"), field(worldRecord(before, 10002), "add_attack") + 1);
    for (int other : {10001, 10003}) EXPECT_EQ(worldRecord(after, other), worldRecord(before, other)) << other;
}

// The buff screen reads "Free" beside each Buy while free buffs are left and
// the shipped price list is all zeros: a press the explorer judges takes
// nothing, and its "Bought." is no success that did nothing; the buff is
// counted on the stage.
TEST(PlayLoopCampaignModesE2e, TheExplorerReadsTheBuffsFreeBesideItsBuy) {
    test::LoopRun run(worldTaskOpen);
    ASSERT_TRUE(openWorldMap(run));
    ASSERT_TRUE(openStage(run, 10002));
    ASSERT_TRUE(run.tapOn<WorldCampaignPanel>("btn_buff_attack/btn"));
    ASSERT_TRUE(run.until([] { return WorldCampaignBuyBuffPanel::isOpen(); })) << run.world.status();
    test::Explorer walker(run.world, run.control, {});
    for (int bought = 1; bought <= 2; ++bought) {
        SCOPED_TRACE(bought);
        ASSERT_TRUE(run.until([] { return WorldCampaignBuyBuffPanel::isOpen(); })) << run.world.status();
        const std::string buff = "buff_" + std::to_string(bought);
        EXPECT_EQ(shownAt<WorldCampaignBuyBuffPanel>(buff + "/txt_cost"), english("ui_world_battle_buff_cost_free"));
        const auto before = run.state();
        walker.tapControl(test::at(*WorldCampaignBuyBuffPanel::panel(), buff + "/btn_buy/btn_red")->shared_from_this());
        ASSERT_TRUE(run.until([] { return WorldCampaignBuyBuffPanel::isOpen(); })) << run.world.status();
        EXPECT_TRUE(test::toasted(english("ui_world_battle_buy_buff_suc")));
        const auto after = run.state();
        EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash"));
        const char* counted = bought == 1 ? "add_attack" : "reduce_hurt";
        EXPECT_EQ(field(worldRecord(after, 10002), counted), field(worldRecord(before, 10002), counted) + 1);
    }
    std::string found;
    for (const auto& f : walker.findings()) found += "\n  " + f.invariant + " | " + f.screen + " | " + f.what + ": " + f.detail;
    EXPECT_TRUE(found.empty()) << found;
}

// An attack bought on stage 10002 reads one more bought and one more fight
// left; the server keeps it on that stage alone and takes the first
// purchase's gems.
TEST(PlayLoopCampaignModesE2e, TheWorldCampaignsAttackIsBoughtForTheStagePressed) {
    test::LoopRun run(worldTaskOpen);
    ASSERT_TRUE(openWorldMap(run));
    const auto before = run.state();
    ASSERT_TRUE(openStage(run, 10002));
    const std::string fights = shownAt<WorldCampaignPanel>("txt_count");
    EXPECT_EQ(fights, english("ui_world_battle_count_left", {3LL}));
    ASSERT_TRUE(run.tapOn<WorldCampaignPanel>("btn_buy/btn"));
    ASSERT_TRUE(run.until([] { return WorldCampaignBuyTimesPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<WorldCampaignBuyTimesPanel>("txt_bought"), english("ui_world_battle_times_bought", {0LL, 3LL}));
    EXPECT_EQ(shownAt<WorldCampaignBuyTimesPanel>("txt_cost"), "10");
    ASSERT_TRUE(run.tapOn<WorldCampaignBuyTimesPanel>("btn_ok/btn_red"));
    ASSERT_TRUE(run.until([] {
        return shownAt<WorldCampaignBuyTimesPanel>("txt_bought") == english("ui_world_battle_times_bought", {1LL, 3LL});
    })) << run.world.status();
    EXPECT_EQ(shownAt<WorldCampaignBuyTimesPanel>("txt_cost"), "20") << "the next purchase's price";
    EXPECT_EQ(shownAt<WorldCampaignPanel>("txt_count"), english("ui_world_battle_count_left", {4LL}));
    const auto after = run.state();
    EXPECT_EQ(field(worldRecord(after, 10002), "todaybuyCnt"), field(worldRecord(before, 10002), "todaybuyCnt") + 1);
    for (int other : {10001, 10003}) EXPECT_EQ(worldRecord(after, other), worldRecord(before, other)) << other;
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") - 10);
}

// Stage 10001's star gift: its screen offers it, the press shows what it
// holds and the gift leaves the stage's screen and the map; the server keeps
// it taken on that stage alone and gives its gold.
TEST(PlayLoopCampaignModesE2e, TheWorldCampaignsStarGiftIsTakenForTheStagePressed) {
    test::LoopRun run(worldTaskOpen);
    ASSERT_TRUE(openWorldMap(run));
    const auto before = run.state();
    ASSERT_NE(onMap("gift_10001"), nullptr);
    EXPECT_TRUE(onMap("gift_10001")->isVisible());
    ASSERT_TRUE(openStage(run, 10001));
    ASSERT_TRUE(test::at(*WorldCampaignPanel::panel(), "btn_gift")->isVisible());
    ASSERT_TRUE(run.tapOn<WorldCampaignPanel>("btn_gift/btn"));
    ASSERT_TRUE(run.until([] { return WorldCampaignAwardShowPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<WorldCampaignAwardShowPanel>("txt_title"), english("ui_world_battle_star_gift"));
    EXPECT_EQ(shownAt<WorldCampaignAwardShowPanel>("item_1/txt_count"), "x20000");
    EXPECT_EQ(shownAt<WorldCampaignAwardShowPanel>("item_2/txt_count"), "x2");
    EXPECT_FALSE(test::at(*WorldCampaignPanel::panel(), "btn_gift")->isVisible());
    EXPECT_FALSE(onMap("gift_10001")->isVisible());
    const auto after = run.state();
    EXPECT_EQ(field(worldRecord(after, 10001), "getreward"), 1);
    for (int other : {10002, 10003}) EXPECT_EQ(worldRecord(after, other), worldRecord(before, other)) << other;
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 20000);
}

// The one-key fight of a commander of VIP level 7 (its dialog offered as the
// map opens): its sweep results list the fights of the stage below the
// bound, and stage 10001 reads no fight left; the server fought that stage
// alone and spent the one-key fight.
TEST(PlayLoopCampaignModesE2e, TheWorldCampaignsOneKeyFightShowsItsSweepResults) {
    test::LoopRun run([](json& s) {
        worldTaskOpen(s);
        s["player"]["viplevel"] = 7;
    });
    ASSERT_TRUE(openWorldMap(run));
    const auto before = run.state();
    ASSERT_TRUE(run.until([] { return AlertFrame::current() != nullptr; })) << "the one-key fight is not offered";
    EXPECT_EQ(test::textAt(*AlertFrame::current(), "txt_desc"), english("panel_AlertWorldCampaignOneKey_com_1"));
    EXPECT_FALSE(BattleSweepResultPanel::isOpen());
    ASSERT_TRUE(run.tap([] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }));
    ASSERT_TRUE(run.until([] { return BattleSweepResultPanel::isOpen(); })) << run.world.status();
    // Stage 10001 had two of its three fights left: two fights, each with its spoils.
    auto result = BattleSweepResultPanel::panel();
    EXPECT_EQ(result->fights(), 2);
    EXPECT_TRUE(test::shows(*result->layout, english("panel_sweep_result_times", {2LL})));
    EXPECT_FALSE(test::shows(*result->layout, english("panel_sweep_result_times", {3LL})));
    const auto after = run.state();
    EXPECT_EQ(field(worldRecord(after, 10001), "todayCount"), 3);
    for (int other : {10002, 10003}) EXPECT_EQ(worldRecord(after, other), worldRecord(before, other)) << other;
    EXPECT_EQ(after.value("campaign", json::object()).value("world", json::object()).value("quick_sweep", 0), 1)
        << "spent until the next period";
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 400);

    // The results' OK leads back to the map, where the stage reads its fights.
    ASSERT_TRUE(run.tap([] {
        auto p = BattleSweepResultPanel::panel();
        return p ? p->layout->findPath("btn_ok/btn").get() : nullptr;
    }));
    ASSERT_TRUE(run.until([] { return !BattleSweepResultPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(openStage(run, 10001));
    EXPECT_EQ(shownAt<WorldCampaignPanel>("txt_count"), english("ui_world_battle_count_left", {0LL}));
}

// The full assault's board, opened from the home port's button, with its
// task done: the task's claim reads claimed (one more claimed today, no claim
// left) and the final reward, claimed, is no longer offered, nor when the
// board is opened again; the server keeps both taken and gives what they hold.
TEST(PlayLoopCampaignModesE2e, TheFullAssaultsRewardsAreTakenOnce) {
    test::LoopRun run([](json& s) { s["pve"]["fullAssault"]["progress"] = 3; });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto openBoard = [&run] {
        return run.tap([] { return test::LoopRun::home("bottomLeft", "btn_assault/btn_adviser"); }) &&
               run.until([] { return FullAssaultPanel::isOpen(); });
    };
    auto offered = [](const std::string& button) {
        auto p = FullAssaultPanel::panel();
        auto* b = p ? test::at(*p, button) : nullptr;
        return b != nullptr && b->isVisible();
    };
    ASSERT_TRUE(openBoard()) << run.world.status();
    const auto before = run.state();
    EXPECT_EQ(shownAt<FullAssaultPanel>("txt_today"), english("panel_assault_today", {0LL}));
    EXPECT_EQ(shownAt<FullAssaultPanel>("btn_get/txt_name"), english("panel_assault_btn_get"));
    ASSERT_TRUE(offered("btn_get"));
    ASSERT_TRUE(offered("btn_max"));

    ASSERT_TRUE(run.tapOn<FullAssaultPanel>("btn_get/btn_red"));
    ASSERT_TRUE(run.until([&] { return !offered("btn_get"); })) << run.world.status();
    EXPECT_EQ(shownAt<FullAssaultPanel>("txt_today"), english("panel_assault_today", {1LL}));
    EXPECT_TRUE(test::toasted(english("panel_stage_reward_get_success")));
    const auto taken = run.state();
    const auto board = [](const json& state) { return state.value("pve", json::object()).value("fullAssault", json::object()); };
    EXPECT_EQ(board(taken).value("rewarded", false), true);
    EXPECT_EQ(devserver::world::playerFigure(taken, "gold"), devserver::world::playerFigure(before, "gold") + 20000)
        << "the task's gift";

    ASSERT_TRUE(run.tapOn<FullAssaultPanel>("btn_max/btn_red"));
    ASSERT_TRUE(run.until([&] { return !offered("btn_max") && BagTenOpenPanel::isOpen(); })) << run.world.status();
    EXPECT_TRUE(test::shows(*BagTenOpenPanel::panel()->layout, "x20000")) << "the final reward's gift shown";
    ASSERT_TRUE(run.tapOn<BagTenOpenPanel>("btn_ok"));
    ASSERT_TRUE(run.until([] { return !BagTenOpenPanel::isOpen(); }));
    const auto ultimate = run.state();
    EXPECT_EQ(board(ultimate).value("got_ultimate_reward", false), true);
    EXPECT_EQ(devserver::world::playerFigure(ultimate, "gold"), devserver::world::playerFigure(taken, "gold") + 20000)
        << "the final reward's gift";

    ASSERT_TRUE(run.tapOn<FullAssaultPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !FullAssaultPanel::isOpen(); }));
    ASSERT_TRUE(openBoard()) << "the board stays below its closing level: " << run.world.status();
    EXPECT_FALSE(offered("btn_max")) << "the final reward is offered once";
    EXPECT_FALSE(offered("btn_get"));
    EXPECT_EQ(shownAt<FullAssaultPanel>("txt_today"), english("panel_assault_today", {1LL}));
}

// The full assault's item task: its Go shows where items are got, the shop
// there sells one, and the server counts it; the board then reads the task
// done and offers its reward.
TEST(PlayLoopCampaignModesE2e, TheFullAssaultsItemTaskCountsAnItemBoughtWhereItsGoLeads) {
    test::LoopRun run([](json& s) {
        s["pve"]["fullAssault"]["task_id"] = 5;
        s["pve"]["fullAssault"]["progress"] = 0;
        s["pve"]["fullAssault"]["red_point"] = false;
    });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto openBoard = [&run] {
        return run.tap([] { return test::LoopRun::home("bottomLeft", "btn_assault/btn_adviser"); }) &&
               run.until([] { return FullAssaultPanel::isOpen(); });
    };
    const auto board = [](const json& state) { return state.value("pve", json::object()).value("fullAssault", json::object()); };
    ASSERT_TRUE(openBoard()) << run.world.status();
    EXPECT_EQ(shownAt<FullAssaultPanel>("txt_task"), "Find where to get an item");
    EXPECT_EQ(shownAt<FullAssaultPanel>("txt_progress"), "0/1");

    ASSERT_TRUE(run.tapOn<FullAssaultPanel>("btn_go/btn_red"));
    ASSERT_TRUE(run.until([] { return GetGoodFromPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<GetGoodFromPanel>("txt_desc"), "Get more from the shop or by winning campaign stages.");
    ASSERT_TRUE(run.tapOn<GetGoodFromPanel>("btn_shop/btn_red"));
    ASSERT_TRUE(run.until([] { return ShopPanel::isOpen(); })) << run.world.status();
    auto shop = ShopPanel::panel();
    const int gems = PlayerOptData::instance().getCash();
    ASSERT_TRUE(run.tap([&] { return test::namedRowNode(*shop->layout, "Speed-up (1 h)", "btn_buy/btn_red"); }));
    // The purchase is answered once the top bar's gems have gone down; the server is read then.
    ASSERT_TRUE(run.until([&] { return PlayerOptData::instance().getCash() < gems; })) << run.world.status();
    EXPECT_EQ(board(run.state()).value("progress", 0), 1);
    EXPECT_TRUE(board(run.state()).value("red_point", false));

    ASSERT_TRUE(run.tapOn<ShopPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !ShopPanel::isOpen(); }));
    if (FullAssaultPanel::isOpen()) {
        ASSERT_TRUE(run.tapOn<FullAssaultPanel>("btn_close"));
    }
    ASSERT_TRUE(run.until([] { return !FullAssaultPanel::isOpen(); }));
    ASSERT_TRUE(openBoard()) << run.world.status();
    EXPECT_EQ(shownAt<FullAssaultPanel>("txt_progress"), "1/1");
    auto p = FullAssaultPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(test::at(*p, "btn_get")->isVisible()) << "the reward is offered";
}

// The fleet raid, reached as the player reaches it: the fleet screen, the
// first position's ship, its refit and the refit's link to the raid. Its
// Fight plays the battle of the stage the screen reads; back from the won
// battle the raid screen reads the next stage and one attack fewer; the
// server kept the stage finished and the attack used, and gave the stage's
// first-kill gift.
TEST(PlayLoopCampaignModesE2e, TheFleetRaidsFightPlaysTheStageShownAndTheNextOneFollows) {
    // The flagship armed to beat stage 3's six ships (the standard line-up loses to them).
    test::LoopRun run([](json& s) {
        for (auto& ship : s["fleet"]["ships"]["shiplist"])
            if (ship.value("id", std::string()) == "s-1001") ship["attack"] = 5000;
    });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "btn_marine/btn_marine"); }));
    ASSERT_TRUE(run.until([] { return MarinePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<MarinePanel>("middle/positions/pos_1/btn_change"));
    ASSERT_TRUE(run.until([] { return ShipChangePanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<ShipChangePanel>("btn_refit"));
    ASSERT_TRUE(run.until([] { return RefitPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<RefitPanel>("btn_fleet"));
    ASSERT_TRUE(run.until([] { return FleetRaidPanel::isOpen(); })) << run.world.status();

    const auto before = run.state();
    const std::string stage = shownAt<FleetRaidPanel>("txt_stage");
    const std::string attacks = shownAt<FleetRaidPanel>("txt_attacks");
    EXPECT_EQ(stage, english("panel_fleet_raid_stage", {3LL}));
    EXPECT_EQ(attacks, english("panel_fleet_raid_attacks", {2LL}));
    ASSERT_TRUE(run.tapOn<FleetRaidPanel>("btn_fight/btn_red"));
    ASSERT_TRUE(foughtAndBack(run, BattleTypes::BATTLE_TYPE_FLEET_RAID, "3", [] { return FleetRaidPanel::isOpen(); }))
        << "the stage the raid screen read";
    const auto asked = test::received(run.control, "DceFleetRaidOpt");
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const std::string& q) { return q.find("type: 3") != std::string::npos; }))
        << "the raid's fight was asked for";
    EXPECT_EQ(shownAt<FleetRaidPanel>("txt_stage"), english("panel_fleet_raid_stage", {4LL}));
    EXPECT_EQ(shownAt<FleetRaidPanel>("txt_attacks"), english("panel_fleet_raid_attacks", {1LL}));
    const auto after = run.state();
    const auto raid = [](const json& state, const char* key) {
        return field(state.value("pve", json::object()).value("fleetRaid", json::object()), key);
    };
    EXPECT_EQ(raid(after, "finished"), raid(before, "finished") + 1);
    EXPECT_EQ(raid(after, "attacktimes"), raid(before, "attacktimes") - 1);
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") + 50)
        << "the stage's first-kill gift";
}

// The offshore exercise, reached as the player reaches it: the alloy
// furnace's missions and the Go of the exercise's mission, which opens the
// hub and the exercise above it. The run under way: its page reads stage 3;
// the Fight plays stage 3's battle with the stage's name; back from the won
// battle the page reads stage 4 and the best 3; the server kept both.
TEST(PlayLoopCampaignModesE2e, TheOffshoreExercisesFightPlaysTheStageShownAndTheNextOneFollows) {
    test::LoopRun run([](json& s) { test::openEveryActivity(s); });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivityAlloySmeltSystem::kSwitch)) << run.world.status();
    ASSERT_TRUE(run.until([] { return ActivityAlloySmeltPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<ActivityAlloySmeltPanel>("left/mission_bg"));
    ASSERT_TRUE(run.until([] { return ActivityAlloySmeltRewardPanel::isOpen(); })) << run.world.status();
    const auto ids = ActivityAlloySmeltRewardPanel::panel()->shownIds();
    const auto at = std::find(ids.begin(), ids.end(), 4);
    ASSERT_NE(at, ids.end()) << "the exercise's mission is listed";
    const int row = static_cast<int>(at - ids.begin()) + 1;
    ASSERT_TRUE(run.tap([row] {
        auto p = ActivityAlloySmeltRewardPanel::panel();
        return p ? screen::rowNode(p->list(), row, "btn_blue/btn_blue") : nullptr;
    }));
    ASSERT_TRUE(run.until([] { return ActiveGamePanel::isOpen() && OffshoreExercisePanel::isOpen(); }, 20))
        << run.world.status();

    ASSERT_TRUE(run.tapOn<OffshoreExercisePanel>("page_desc/btn_start/btn_red"));
    ASSERT_TRUE(run.until([] { return test::at(*OffshoreExercisePanel::panel(), "page_exercise")->isVisible(); }))
        << run.world.status();
    const auto before = run.state();
    EXPECT_EQ(shownAt<OffshoreExercisePanel>("page_exercise/txt_stage"), english("panel_offshore_exercise_stage_name", {3LL}));
    EXPECT_EQ(shownAt<OffshoreExercisePanel>("page_exercise/txt_max"), english("panel_offshore_exercise_best", {2LL}));
    ASSERT_TRUE(run.tapOn<OffshoreExercisePanel>("page_exercise/btn_fight/btn_red"));
    ASSERT_TRUE(foughtAndBack(run, BattleTypes::BATTLE_TYPE_OFFSHORE_EXERCISE, "3",
                              [] { return OffshoreExercisePanel::isOpen(); }))
        << "the stage the exercise page read";
    EXPECT_EQ(shownAt<OffshoreExercisePanel>("page_exercise/txt_stage"), english("panel_offshore_exercise_stage_name", {4LL}));
    EXPECT_EQ(shownAt<OffshoreExercisePanel>("page_exercise/txt_max"), english("panel_offshore_exercise_best", {3LL}));
    const auto tower = [](const json& state, const char* key) {
        return field(state.value("pve", json::object()).value("alloyTower", json::object()), key);
    };
    const auto after = run.state();
    EXPECT_EQ(tower(after, "curstage"), tower(before, "curstage") + 1);
    EXPECT_EQ(tower(after, "maxstage"), 3);
}

// The stage tower's sweep from stage 6 (5 climbed, the best sweep 8): the
// tower then reads the stage after the eighth, and the sweep's buff list
// names the buff its Buy buys, what it does and its price; bought, the
// server took that price and keeps that stage's buff bought, and the buff
// is offered no more.
TEST(PlayLoopCampaignModesE2e, TheTowersSweepMovesItsStageAndItsBuffListNamesBuffAndPrice) {
    test::LoopRun run([](json& s) { onlyTaskOpen(s, kTowerTask); });
    ASSERT_TRUE(openTower(run));
    EXPECT_EQ(shownAt<GuardZonghengPanel>("txt_stage"), "Stage 6");
    ASSERT_TRUE(run.tapOn<GuardZonghengPanel>("btn_sweep/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardZonghengSDResultPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<GuardZonghengPanel>("txt_stage"), "Stage 9") << "the sweep reached stage 8";
    ASSERT_TRUE(run.tapOn<GuardZonghengSDResultPanel>("btn_ok/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardZonghengSDBuffPanel::isOpen(); })) << run.world.status();
    auto buffs = GuardZonghengSDBuffPanel::panel();
    const std::string offer = "Gunnery Drill: The tower fleet's attack +3% for the rest of the climb.  " +
                              english("panel_guard_zongheng_buff_price", {3LL});
    ASSERT_NE(test::rowShowing(*buffs->layout, "txt_desc", offer, "btn_red"), nullptr) << "no row offers " << offer;

    const auto before = run.state();
    ASSERT_TRUE(test::touchWhenReady(run.world, [&] { return test::rowShowing(*buffs->layout, "txt_desc", offer, "btn_red"); }));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_guard_zongheng_buff_show_text_0_2")); })) << run.world.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") - 3);
    EXPECT_EQ(after["pve"]["tower"]["data"]["stagelist"][1].value("hadbuy", false), true);
    EXPECT_TRUE(run.until([] { return ZonghengSystem::instance().getSDBuffList().empty(); })) << "the bought buff is offered still";
}

// After the sweep, the box stages it passed offer the boxes they have left
// on its result: the sweep of stages 6 to 8 lists those stages, and stage 7
// (not stage 1, which it never touched) offers its boxes; the row reads its
// stage, the boxes left and the next box's price; its Open takes that price
// and the sweep's box screen names what the account gained, and the row
// then reads one box fewer.
TEST(PlayLoopCampaignModesE2e, TheTowersSweepResultSellsItsStagesBoxesAndShowsWhatTheyHeld) {
    test::LoopRun run([](json& s) { onlyTaskOpen(s, kTowerTask); });
    ASSERT_TRUE(openTower(run));
    const auto unswept = run.state();
    ASSERT_TRUE(run.tapOn<GuardZonghengPanel>("btn_sweep/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardZonghengSDResultPanel::isOpen(); })) << run.world.status();
    auto result = GuardZonghengSDResultPanel::panel();
    const std::string name = english("panel_guard_zongheng_sd_boxes", {7LL});
    ASSERT_TRUE(run.until([&] { return test::rowShowingText(*result->layout, name) != nullptr; })) << "no row reads " << name;
    for (long long swept : {6LL, 7LL, 8LL}) {
        const std::string row = english("panel_guard_zongheng_stage", {swept});
        const std::string haul = "Gold x5000, Speed-up (1 h) x1, Oil x200";
        const auto* shown = test::rowShowingText(*result->layout, row);
        ASSERT_NE(shown, nullptr) << "no row reads " << row;
        EXPECT_EQ(test::textBelow(const_cast<engine::Node*>(shown), "txt_desc"), haul) << row << " shows its haul";
    }
    for (long long untouched : {1LL, 2LL}) {
        EXPECT_EQ(test::rowShowingText(*result->layout, english("panel_guard_zongheng_stage", {untouched})), nullptr)
            << "the sweep never touched stage " << untouched;
        EXPECT_EQ(test::rowShowingText(*result->layout, english("panel_guard_zongheng_sd_boxes", {untouched})), nullptr)
            << "the sweep never touched stage " << untouched;
    }
    const auto before = run.state();
    // Three stages' hauls and the two free boxes reached the account.
    EXPECT_EQ(devserver::world::playerFigure(before, "oil"), devserver::world::playerFigure(unswept, "oil") + 3 * 200);
    EXPECT_EQ(devserver::world::playerFigure(before, "gold"), devserver::world::playerFigure(unswept, "gold") + 3 * 5000 + 2 * 800);
    const auto& stage = before["pve"]["tower"]["data"]["stagelist"][6];
    const long long left = stage.value("boxtimes", 0) - stage.value("openboxtimes", 0);
    ASSERT_GT(left, 0);
    const std::string offer = english("panel_guard_zongheng_boxes_left", {left}) + "  Price: 25 Gems";
    ASSERT_EQ(test::textBelow(const_cast<engine::Node*>(test::rowShowingText(*result->layout, name)), "txt_desc"), offer);

    ASSERT_TRUE(test::touchWhenReady(run.world, [&] { return test::rowShowing(*result->layout, "txt_name", name, "btn_red"); }));
    ASSERT_TRUE(run.until([] { return GuardZonghengSDBZOpenPanel::isOpen(); })) << run.world.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") - 25);
    const long long gold = devserver::world::playerFigure(after, "gold") - devserver::world::playerFigure(before, "gold");
    ASSERT_GT(gold, 0);
    EXPECT_TRUE(test::shows(*GuardZonghengSDBZOpenPanel::panel()->layout, "Gold x" + std::to_string(gold)))
        << "the box screen names the " << gold << " gold gained";
    EXPECT_EQ(after["pve"]["tower"]["data"]["stagelist"][6].value("openboxtimes", 0), stage.value("openboxtimes", 0) + 1);

    ASSERT_TRUE(run.tapOn<GuardZonghengSDBZOpenPanel>("btn_ok/btn_red"));
    ASSERT_TRUE(run.until([] { return !GuardZonghengSDBZOpenPanel::isOpen(); })) << run.world.status();
    EXPECT_TRUE(GuardZonghengSDResultPanel::isOpen()) << "back on the sweep's result";
    if (left > 1) {
        const std::string fewer = english("panel_guard_zongheng_boxes_left", {left - 1});
        EXPECT_TRUE(run.until([&] {
            const auto* row = test::rowShowingText(*result->layout, name);
            return row && test::textBelow(const_cast<engine::Node*>(row), "txt_desc").find(fewer) == 0;
        })) << "the row reads " << fewer;
    }
}

// The tower's prices name what they are paid in: the shop's goods in the
// currency of their row (the first goods, two speed-ups, for 40 precision
// equipment points; the seventh would be gems) and the treasure boxes in gems
// (stage 1's first box 20), so that a player knows which purse a Buy empties;
// a purchase takes the price from the purse its caption names.
TEST(PlayLoopCampaignModesE2e, TheTowersPricesNameTheCurrencyTheyArePaidIn) {
    // A commander who holds precision equipment points to pay with.
    test::LoopRun run([](json& s) {
        onlyTaskOpen(s, kTowerTask);
        s["player"]["seikocoin"] = 600;
    });
    ASSERT_TRUE(openTower(run));
    ASSERT_TRUE(run.tapOn<GuardZonghengPanel>("btn_shop/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardZonghengShopPanel::isOpen(); })) << run.world.status();
    const std::string points = "Price: 40 Precision equipment points";
    ASSERT_TRUE(run.until([&] { return test::rowShowingText(*GuardZonghengShopPanel::panel()->layout, points) != nullptr; }))
        << "no goods read " << points;
    // Bought, the goods take that price from that purse and no gems.
    const auto before = run.state();
    ASSERT_TRUE(test::touchWhenReady(run.world, [&] {
        return test::rowShowing(*GuardZonghengShopPanel::panel()->layout, "txt_desc", points, "btn_red");
    }));
    ASSERT_TRUE(run.until([] { return test::toasted("Purchase complete."); })) << run.world.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "seikocoin"), devserver::world::playerFigure(before, "seikocoin") - 40);
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash"));
    GuardZonghengShopPanel::close();
    ASSERT_TRUE(run.tapOn<GuardZonghengPanel>("btn_box/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardZonghengBaoZangPanel::isOpen(); })) << run.world.status();
    const std::string gems = "Price: 20 Gems";
    const auto* box = test::rowShowingText(*GuardZonghengBaoZangPanel::panel()->layout,
                                           english("panel_guard_zongheng_stage", {1LL}));
    ASSERT_NE(box, nullptr) << "no box row of stage 1";
    EXPECT_NE(test::textBelow(const_cast<engine::Node*>(box), "txt_desc").find(gems), std::string::npos)
        << "stage 1's box reads no " << gems;
}

// A tower fight lost (against an enemy of level 140) counts for the daily
// task of the tower's battles, as a won one does.
TEST(PlayLoopCampaignModesE2e, ALostTowerFightCountsForTheTowersDailyTask) {
    test::LoopRun run([](json& s) {
        onlyTaskOpen(s, kTowerTask);
        s["pve"]["tower"]["enemies"][0]["level"] = 140;
    });
    ASSERT_TRUE(openTower(run));
    ASSERT_TRUE(run.tapOn<GuardZonghengPanel>("btn_fight/btn_red"));
    ASSERT_TRUE(run.until([] { return GuardZonghengFight::isOpen(); }, 15)) << run.world.status();
    auto enemies = GuardZonghengFight::panel();
    ASSERT_TRUE(test::touchWhenReady(run.world, [&] { return test::rowShowing(*enemies->layout, "txt_name", "Tidewatch", "btn_red"); }));
    ASSERT_TRUE(run.world.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current(); }, 20))
        << run.world.status();
    test::hurryBattle();
    ASSERT_TRUE(run.world.runUntil([] { return !battleover::openName().empty(); }, 60)) << run.world.status();
    const auto state = run.state();
    EXPECT_EQ(state["pve"]["tower"]["data"].value("finishedstage", 0), 5) << "the fight was lost";
    EXPECT_EQ(state["tasks"]["daily"]["tasks"][kTowerTask - 1].value("finishedtimes", 0), 1);
}
