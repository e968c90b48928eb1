// Campaign fights at level 140 against the local server, each reached by
// touches as a player reaches it: a won stage fight moves the daily task
// "Win 3 campaign battles" on the task screen and on the server; two stages
// play two different enemy fleets, each the account's line-up against the
// stage's ships; a line-up too weak for its stage loses, and the lost fight
// still takes its oil and one of the day's fights.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PlayLoopE2eKit.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/battle/view/ViewUnit.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/home/BaseUI.h"
#include "engine/Label.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;
using test::english;

namespace {

constexpr int kCampaignTask = 1;  // "Win 3 campaign battles"

// The progress of a daily task as its row on the task screen reads, the
// screen opened from the home port and closed again.
std::string taskProgress(test::LoopRun& run, int task) {
    if (!run.tap([] { return test::LoopRun::home("topLeft", "richang_btn/btn"); })) return "<no daily button>";
    if (!run.until([] { return DayMissionPanel::isOpen(); })) return "<no task screen>";
    auto panel = DayMissionPanel::panel();
    const auto at = std::find(panel->rows.begin(), panel->rows.end(), task);
    std::string shown = "<not listed>";
    if (at != panel->rows.end()) {
        const int index = static_cast<int>(at - panel->rows.begin());
        run.until([&] { return test::listRowNode(panel->list().get(), index, "txt_jindu") != nullptr; });
        if (auto* l = dynamic_cast<engine::Label*>(test::listRowNode(panel->list().get(), index, "txt_jindu")))
            shown = l->getString();
    }
    run.tapOn<DayMissionPanel>("btn_close");
    run.until([] { return !DayMissionPanel::isOpen(); });
    return shown;
}

// The first campaign's stage screen, from the home port's campaign button.
::testing::AssertionResult openStages(test::LoopRun& run) {
    if (!run.tap([] { return test::LoopRun::home("bottomRight", "btn_campaign/btn_campaign"); }))
        return ::testing::AssertionFailure() << "no campaign button";
    if (!run.until([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 20))
        return ::testing::AssertionFailure() << "no campaign map: " << run.world.status();
    if (!run.tap([] {
            auto* map = dynamic_cast<MainWorldCampaignScene*>(SceneSystem::instance().currentScene.get());
            return map && map->elements ? map->elements->getChildByName("icon_1") : nullptr;
        }))
        return ::testing::AssertionFailure() << "no first campaign on the map";
    if (!run.until([] { return MainWorldStageSelectNormalPanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no stage screen: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// What a fight's battle showed: the ship ids of each side, and its result screen.
struct Fought {
    std::set<std::string> mine, enemy;
    std::set<int> enemyShips;  // the NPC table's ids
    std::string result;
};

// The stage at `row` of the stage screen (0: its first) selected and fought
// to its result screen, whose OK leads back to the stage screen.
Fought fightStage(test::LoopRun& run, int row) {
    Fought f;
    auto stageRow = [row]() -> engine::Node* {
        auto p = MainWorldStageSelectNormalPanel::panel();
        auto* rows = p ? test::at(*p, "stage_list/rows") : nullptr;
        if (rows == nullptr || static_cast<int>(rows->getChildren().size()) <= row) return nullptr;
        auto* item = dynamic_cast<LayoutNode*>(rows->getChildren()[static_cast<std::size_t>(row)].get());
        return item ? item->findPath("btn_bg").get() : nullptr;
    };
    if (!run.tap(stageRow) || !run.tapOn<MainWorldStageSelectNormalPanel>("btn_fight/btn")) return f;
    if (!run.world.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                        !BattleScene::current()->units.empty(); },
                            20))
        return f;
    auto scene = BattleScene::current();
    for (const auto& v : scene->mine) f.mine.insert(v->optData->serverData.id());
    for (const auto& v : scene->enemy) {
        f.enemy.insert(v->optData->serverData.id());
        f.enemyShips.insert(v->optData->serverData.shipid());
    }
    test::hurryBattle();
    if (!run.world.runUntil([] { return !battleover::openName().empty(); }, 60)) return f;
    f.result = battleover::openName();
    auto result = BattleOverPanel::panel();
    if (result && test::press(result->layout->findPath("btn_ok").get()))
        run.until([] { return MainWorldStageSelectNormalPanel::isOpen(); }, 30);
    return f;
}

// The server's record of a campaign stage.
json stageRecord(const json& state, int stage) {
    for (const auto& s : state["campaign"]["stages"].value("stage", json::array()))
        if (s.value("stageID", 0) == stage) return s;
    return json::object();
}

}  // namespace

// "Win 3 campaign battles" reads 1/3; a won fight of a stage makes it 2/3 on
// the task screen and on the server.
TEST(PlayLoopBattlesE2e, AWonCampaignFightMovesItsDailyTask) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    EXPECT_EQ(taskProgress(run, kCampaignTask), english("panel_day_mission_progress", {1LL, 3LL}));
    ASSERT_TRUE(openStages(run));
    const auto fought = fightStage(run, 2);  // 110103, won with three stars
    EXPECT_EQ(fought.result, "BattleOverWinPanel");
    EXPECT_EQ(run.state()["tasks"]["daily"]["tasks"][kCampaignTask - 1].value("finishedtimes", 0), 2);
    // Home by the stage screen's close and the map's home button.
    ASSERT_TRUE(run.tapOn<MainWorldStageSelectNormalPanel>("topRight/btn_close"));
    ASSERT_TRUE(run.until([] { return !MainWorldStageSelectNormalPanel::isOpen(); }));
    ASSERT_TRUE(run.tap([]() -> engine::Node* {
        auto* ui = MainWorldCampaignUI::current();
        return ui && ui->root() ? ui->root()->findPath("topRight").get() : nullptr;
    }));
    ASSERT_TRUE(run.until([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << run.world.status();
    EXPECT_EQ(taskProgress(run, kCampaignTask), english("panel_day_mission_progress", {2LL, 3LL}));
}

// Stages 110101 and 110103 play their own fleets: the line-up (Nagato, Kongo,
// Fubuki) on one side, each stage's ships of the NPC table on the other.
TEST(PlayLoopBattlesE2e, TwoStagesPlayTwoFleetsAgainstTheLineUp) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(openStages(run));
    const auto first = fightStage(run, 0);
    const auto third = fightStage(run, 2);
    const std::set<std::string> lineUp = {"s-1001", "s-1002", "s-1003"};
    EXPECT_EQ(first.mine, lineUp);
    EXPECT_EQ(third.mine, lineUp);
    EXPECT_EQ(first.enemyShips, (std::set<int>{9001})) << "two Pirate Raiders";
    EXPECT_EQ(third.enemyShips, (std::set<int>{9001, 9003})) << "Smuggler Escorts about a Raider";
    EXPECT_EQ(first.enemy.size(), 2u);
    EXPECT_EQ(third.enemy.size(), 3u);
    EXPECT_EQ(first.result, "BattleOverWinPanel");
    EXPECT_EQ(third.result, "BattleOverWinPanel");
}

// Shirayuki alone is too weak for stage 110101's two raiders: the battle is
// lost, its oil and one of the day's fights are taken, the stars won before stay.
TEST(PlayLoopBattlesE2e, AWeakLineUpLosesItsFight) {
    test::LoopRun run([](json& s) {
        s["fleet"]["tactic"]["tactic"]["shiplist"] = json::array({{{"id", "s-1004"}, {"shipid", 130100}, {"level", 8}}});
        s["fleet"]["tactic"]["tactic"]["reserveshiplist"] = json::array();
        // Above the regeneration's cap, so that a recovery tick during the
        // fight adds nothing and the oil read afterwards is the fight's alone.
        s["player"]["oil"] = 200;
    });
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(openStages(run));
    const auto before = run.state();
    const auto fought = fightStage(run, 0);
    EXPECT_EQ(fought.mine, (std::set<std::string>{"s-1004"}));
    EXPECT_EQ(fought.result, "BattleOverLostPanel");
    const auto after = run.state();
    EXPECT_EQ(stageRecord(after, 110101).value("todayCount", 0), stageRecord(before, 110101).value("todayCount", 0) + 1);
    EXPECT_EQ(stageRecord(after, 110101).value("star", 0), 3);
    EXPECT_EQ(devserver::world::playerFigure(after, "oil"), devserver::world::playerFigure(before, "oil") - 6);
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold"));
    EXPECT_EQ(after["tasks"]["daily"]["tasks"][kCampaignTask - 1].value("finishedtimes", 0), 1) << "no win to count";
}
