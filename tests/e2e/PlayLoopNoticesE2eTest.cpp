// What the home port shows unasked at level 140 against the local server:
// the award centre's button while awards wait and the battle-report icon of
// the kind holding an unread report, each pressed as a player presses it.
// The report icon opens that kind's reports, and a report's replay plays its
// fight: the attacker's fleet against the line-up, to its result screen.
// (The standard world's report is read already: there no icon shows.)

#include <gtest/gtest.h>

#include "BattleSides.h"
#include "PlayLoopE2eKit.h"
#include "app/battle/BattleScene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/services/screens/AwardCenterPanel.h"
#include "app/services/screens/ZhanBaoInfoPanel.h"

using namespace kh;
using test::english;
using test::shownAt;

TEST(PlayLoopNoticesE2e, TheAwardButtonAndTheReportIconAppearAndOpenTheirLists) {
    // The standard world's one defence report is read; here it is not yet.
    test::LoopRun run([](nlohmann::json& s) { s["mail"]["records"]["1"][0]["new"] = true; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    // A report icon of kind k: "zb_k" in the icon row below "zb_node".
    auto icon = [](int kind) -> engine::Node* {
        auto* zb = test::LoopRun::home("", "zb_node");
        auto* row = zb ? zb->getChildByName("zb_row") : nullptr;
        return row ? row->getChildByName("zb_" + std::to_string(kind)) : nullptr;
    };
    auto shown = [&](const std::string& group, const std::string& path) {
        auto* n = group == "zb" ? icon(std::stoi(path)) : test::LoopRun::home(group, path);
        return n != nullptr && n->isVisible();
    };
    ASSERT_TRUE(run.until([&] { return shown("topRight", "btn_award_center") && shown("zb", "1"); }))
        << "award button " << shown("topRight", "btn_award_center") << ", report icon " << shown("zb", "1");
    EXPECT_FALSE(shown("zb", "2")) << "a kind without an unread report has no icon";

    ASSERT_TRUE(run.tap([&] { return icon(1); }));
    ASSERT_TRUE(run.until([] { return ZhanBaoInfoPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<ZhanBaoInfoPanel>("txt_title"), english("panel_zhanbao_title_1"));
    EXPECT_EQ(shownAt<ZhanBaoInfoPanel>("txt_empty"), "") << "the report is listed";
    ZhanBaoInfoPanel::close();

    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("topRight", "btn_award_center/btn"); }));
    ASSERT_TRUE(run.until([] { return AwardCenterPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(AwardCenterPanel::panel()->awards.size(), 1u);
}

// The defence report of Grey Raider (level 26) replays his fleet, three
// Smuggler Escorts, against the line-up defending, to its result screen.
TEST(PlayLoopNoticesE2e, AReportsReplayPlaysItsAttackerAgainstTheLineUp) {
    test::LoopRun run([](nlohmann::json& s) { s["mail"]["records"]["1"][0]["new"] = true; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] {
        auto* zb = test::LoopRun::home("", "zb_node");
        auto* row = zb ? zb->getChildByName("zb_row") : nullptr;
        return row ? row->getChildByName("zb_1") : nullptr;
    }));
    ASSERT_TRUE(run.until([] { return ZhanBaoInfoPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tap([] {
        auto p = ZhanBaoInfoPanel::panel();
        return p ? test::listRowNode(p->rowList(), 0, "btn_red/btn_red") : nullptr;
    }));
    ASSERT_TRUE(run.world.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                               !BattleScene::current()->units.empty(); },
                                   20))
        << run.world.status();
    // A report shows its attacker's side as the scene's own, the player's defending line-up on the right.
    const auto sides = test::battleSides();
    EXPECT_EQ(sides.mineShips, (std::vector<int>{9003, 9003, 9003})) << "Grey Raider's fleet";
    EXPECT_EQ(sides.enemyShips, test::kStandardLineUpShips) << "the line-up defends";
    test::hurryBattle();
    ASSERT_TRUE(run.world.runUntil([] { return !battleover::openName().empty(); }, 60)) << run.world.status();
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(test::press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(run.until([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << run.world.status();
}
