// The world campaign at level 140 against the local server, reached by
// touches from the home port through its daily task's Go: a stage's sweep
// reads the stage's row in its result and one fight fewer left on the stage
// screen, and the server keeps the fight on that stage alone; the star gift
// taken hides its button and stays taken on the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlayLoopE2eKit.h"
#include "app/campaign/WorldCampaignScene.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/kit/LayoutLoader.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

constexpr int kWorldTask = 16;  // the daily task whose Go leads to the world campaign

// The daily tasks all done and claimed but the world campaign's, which waits;
// the period's map shows stage 10001 alone (the shipped world stages share
// one place on the map, so the others, drawn over it, take no part: boss 0).
void worldTaskWaits(json& s) {
    for (auto& stage : s["campaign"]["world"]["stage"])
        if (stage.value("stageID", 0) != 10001) stage["bossindex"] = 0;
    json tasks = json::array();
    for (int id = 1; id <= 16; ++id) {
        const bool claimed = id != kWorldTask;
        tasks.push_back({{"finishedtimes", claimed ? 1 : 0}, {"maxtimes", 1}, {"hasgetreward", claimed}, {"isopen", 0}});
    }
    s["tasks"]["daily"] = {{"tasks", tasks}, {"totalscore", 0}, {"hasgetscoregiftlist", {false, false, false, false, false}}};
}

// A world stage's record as the server keeps it (an empty object when none is).
json serverWorldStage(test::LoopRun& run, int id) {
    const auto s = run.state();
    for (const auto& stage : s["campaign"]["world"]["stage"])
        if (stage.value("stageID", 0) == id) return stage;
    return json::object();
}

// The map's button of a world stage.
engine::Node* stageButton(int id) {
    auto* map = WorldCampaignScene::current();
    return map && map->elements ? map->elements->getChildByName("stage_" + std::to_string(id)) : nullptr;
}

}  // namespace

TEST(PlayLoopWorldCampaignE2e, AStagesSweepPaysItsRowAndTheGiftIsTakenOnce) {
    test::LoopRun run(worldTaskWaits);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("topLeft", "richang_btn/btn"); }));
    ASSERT_TRUE(run.until([] { return DayMissionPanel::isOpen(); })) << run.world.status();
    auto tasks = DayMissionPanel::panel();
    const auto at = std::find(tasks->rows.begin(), tasks->rows.end(), kWorldTask);
    ASSERT_NE(at, tasks->rows.end());
    const int index = static_cast<int>(at - tasks->rows.begin());
    ASSERT_TRUE(test::touchWhenReady(run.world, [&] { return test::listRowNode(tasks->list().get(), index, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(run.until([] { return test::sceneIs("WorldCampaignScene", "WorldBattleUI") && stageButton(10001); }, 20))
        << run.world.status();

    // Stage 10001: won with three stars, fought once today, three fights a day.
    ASSERT_TRUE(run.tap([] { return stageButton(10001); }));
    ASSERT_TRUE(run.until([] { return WorldCampaignPanel::isOpen() && WorldCampaignPanel::panel()->stage() == 10001; }))
        << run.world.status();
    EXPECT_EQ(shownAt<WorldCampaignPanel>("txt_count"), english("ui_world_battle_count_left", {2LL}));
    const json other = serverWorldStage(run, 10002);
    const int fought = serverWorldStage(run, 10001).value("todayCount", 0);

    ASSERT_TRUE(run.tapOn<WorldCampaignPanel>("btn_sweep/btn"));
    ASSERT_TRUE(run.until([] { return BattleSweepResultPanel::isOpen(); })) << run.world.status();
    auto result = BattleSweepResultPanel::panel();
    EXPECT_EQ(result->fights(), 1);
    ASSERT_NE(result->list(), nullptr);
    const auto shown = result->list()->getDisplayItems();
    ASSERT_FALSE(shown.empty());
    // The fight's row: its head line over its drops.
    auto view = shown.front().item->view();
    ASSERT_FALSE(view->getChildren().empty());
    auto* head = dynamic_cast<LayoutNode*>(view->getChildren().front().get());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(head->findPath("txt_gold").get())->getString(), "1") << "the stage row's gold";
    EXPECT_EQ(dynamic_cast<engine::Label*>(head->findPath("txt_exp").get())->getString(), "1") << "the stage row's experience";
    ASSERT_TRUE(run.tap([&] { return result->layout->findPath("btn_ok/btn").get(); }));
    ASSERT_TRUE(run.until([] { return !BattleSweepResultPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<WorldCampaignPanel>("txt_count"), english("ui_world_battle_count_left", {1LL}));
    EXPECT_EQ(serverWorldStage(run, 10001).value("todayCount", 0), fought + 1) << "the server keeps the fight";
    EXPECT_EQ(serverWorldStage(run, 10002), other) << "and no other stage's";

    // The star gift waits: taken, its button goes and the server keeps it taken.
    ASSERT_TRUE(test::at(*WorldCampaignPanel::panel(), "btn_gift")->isVisible());
    ASSERT_TRUE(run.tapOn<WorldCampaignPanel>("btn_gift/btn"));
    ASSERT_TRUE(run.until([] { return !test::at(*WorldCampaignPanel::panel(), "btn_gift")->isVisible(); }))
        << run.world.status();
    EXPECT_EQ(serverWorldStage(run, 10001).value("getreward", 0), 1);
    EXPECT_EQ(serverWorldStage(run, 10002).value("getreward", 0), 0);
    EXPECT_TRUE(run.world.runUntil([] { return static_cast<bool>(test::settled()); }, 10))
        << "no loading frame or touch lock is left up: " << run.world.status();
}
