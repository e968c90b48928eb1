// The fleet's growth at level 140 against the local server, played as a
// player plays it: from the home port's buildings each action is pressed
// through the engine's touch input, and what the screen shows is read before
// the press and after it (the English a player reads), beside what the
// server keeps. The science centre's research-all raises every science
// studied on its list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayLoopE2eKit.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/home/BaseScene.h"

using namespace kh;
using nlohmann::json;
using test::english;
using test::shownAt;

namespace {

// Touches the home port's building `id` and waits for the screen `open` says.
::testing::AssertionResult touchBuilding(test::LoopRun& run, int id, const std::function<bool()>& open) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    const auto at = test::pressPointOf(id);
    if (!at) return ::testing::AssertionFailure() << "no building " << id;
    test::tapAt(*at);
    if (!run.until(open)) return ::testing::AssertionFailure() << "building " << id << " opens nothing: " << run.world.status();
    return ::testing::AssertionSuccess();
}

// The science centre's research rows' levels, top to bottom.
std::vector<std::string> researchLevels(int rows) {
    std::vector<std::string> out;
    for (int i = 1; i <= rows; ++i) out.push_back(shownAt<ScienceCenterPanel>("row_" + std::to_string(i) + "/txt_level"));
    return out;
}

}  // namespace

// The research tab's research-all: the sciences studied (3, 2 and 1 on the
// server) each read one level up on their rows, those not studied stay at
// 0, and the server keeps the new levels.
TEST(PlayLoopGrowthE2e, ResearchAllRaisesEveryStudiedScienceOnItsRow) {
    test::LoopRun run;
    ASSERT_TRUE(touchBuilding(run, BUILD_TECH, [] { return ScienceCenterPanel::isOpen(); }));
    ASSERT_EQ(ScienceCenterPanel::panel()->tab(), 1);
    const std::vector<std::string> before = {"Lv.3", "Lv.2", "Lv.1", "Lv.0"};
    ASSERT_EQ(researchLevels(4), before);
    ASSERT_TRUE(run.tapOn<ScienceCenterPanel>("btn_auto"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_science_auto_res_0")); })) << run.world.status();
    const std::vector<std::string> after = {"Lv.4", "Lv.3", "Lv.2", "Lv.0"};
    EXPECT_TRUE(run.until([&] { return researchLevels(4) == after; }))
        << "the rows read " << researchLevels(4)[0] << " " << researchLevels(4)[1] << " " << researchLevels(4)[2];
    EXPECT_EQ(run.state()["gear"]["science"]["levels"], json::array({4, 3, 2, 0, 0, 0}));
}
