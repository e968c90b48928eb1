// The guild's logistics end to end against the devserver's guild-member
// world, headless, every button pressed through the engine's touch
// dispatcher: the guild screen's logistics button lists the dinner and the
// dice; the dinner's row opens the dinner screen, where a laid dinner shows
// in the list and its guests in theirs, the host marked; the dice's row opens
// the dice screen, where a roll comes back in the week's points and the
// week's ranking shows a row a place.

#include <gtest/gtest.h>

#include "DevRun.h"
#include "E2eKit.h"
#include "TestPaths.h"
#include "app/home/BaseScene.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "engine/Label.h"

using namespace kh;

namespace {

std::string memberWorld() { return test::sourceDir() + "/devserver/worlds/guild-member.json"; }

struct LogisticsRun : test::DevRun {
    LogisticsRun() : DevRun({"--quiet", "--world", memberWorld(), "--player-level", "30"}) {}
};

std::string labelAt(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
    return l ? l->getString() : "<none>";
}

bool visibleAt(const BasePanel& p, const std::string& path) {
    auto* n = test::at(p, path);
    return n && n->isVisible();
}

// From the home port: the guild building opens the guild screen, whose
// logistics button lists the activities.
::testing::AssertionResult openHub(test::AppWorld& w) {
    if (!w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && test::settled(); }, 20))
        return ::testing::AssertionFailure() << "no home port: " << w.status();
    const auto at = test::pressPointOf(BUILD_STAFF);
    if (!at) return ::testing::AssertionFailure() << "the guild building takes no press";
    w.engine->touch().touchBegan(*at);
    w.engine->touch().touchEnded(*at);
    if (!w.runUntil([] { return GuildNewPanel::isOpen() && test::settled(); }, 10))
        return ::testing::AssertionFailure() << "no guild screen: " << w.status();
    if (!test::pressWhenReady(w, [] { return test::at(*GuildNewPanel::panel(), "btn_houqin"); }))
        return ::testing::AssertionFailure() << "no logistics button";
    if (!w.runUntil([] { return GuildNewHouqinPanel::isOpen(); }, 10))
        return ::testing::AssertionFailure() << "no logistics screen: " << w.status();
    return ::testing::AssertionSuccess();
}

// The button of the activity's row (1 the coffers, 2 the dinner, 3 the dice)
// of the logistics opens its screen, settled.
::testing::AssertionResult openActivity(test::AppWorld& w, int row, bool (*isOpen)()) {
    if (auto hub = openHub(w); !hub) return hub;
    const std::string button = "list/activity_" + std::to_string(row) + "/btn_red/btn_red";
    if (!test::pressWhenReady(w, [&] {
            auto p = GuildNewHouqinPanel::panel();
            return p ? test::at(*p, button) : nullptr;
        }))
        return ::testing::AssertionFailure() << "no button on the logistics' row " << row;
    if (!w.runUntil([&] { return isOpen() && test::settled(); }, 10))
        return ::testing::AssertionFailure() << "the row's screen did not open: " << w.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(GuildLogisticsE2e, ALaidDinnerListsItsGuestsWithTheHostMarked) {
    LogisticsRun run;
    auto& w = run.world;
    ASSERT_TRUE(openActivity(w, 2, [] { return GuildNewYanHuiPanel::isOpen(); }));
    auto dinner = GuildNewYanHuiPanel::panel();
    EXPECT_EQ(test::at(*dinner, "guests/guest_1"), nullptr) << "at no dinner yet";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*dinner, "btn_open"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::at(*dinner, "guests/guest_1") != nullptr && test::settled(); }, 10))
        << w.status();
    EXPECT_EQ(labelAt(*dinner, "list/dinner_1/txt_name"), "Commander");
    EXPECT_EQ(labelAt(*dinner, "list/dinner_1/txt_count"), "1/10");
    EXPECT_EQ(labelAt(*dinner, "guests/guest_1/txt_name"), "Commander");
    EXPECT_EQ(labelAt(*dinner, "guests/guest_1/txt_lvl"), "Lv.30");
    EXPECT_TRUE(visibleAt(*dinner, "guests/guest_1/txt_faqizhe"));
    EXPECT_EQ(labelAt(*dinner, "guests/guest_1/txt_faqizhe"), "Host");
    EXPECT_EQ(test::at(*dinner, "guests/guest_2"), nullptr);
}

TEST(GuildLogisticsE2e, TheDiceRollComesBackInThePointsAndTheRankingShowsARowAPlace) {
    LogisticsRun run;
    auto& w = run.world;
    ASSERT_TRUE(openActivity(w, 3, [] { return GuildNewShaiZiPanel::isOpen(); }));
    auto dice = GuildNewShaiZiPanel::panel();
    ASSERT_TRUE(w.runUntil([&] { return test::at(*dice, "ranking/rank_1") != nullptr; }, 10)) << w.status();
    EXPECT_EQ(labelAt(*dice, "ranking/rank_1/txt_mingci"), "1");
    EXPECT_EQ(labelAt(*dice, "ranking/rank_1/txt_name"), "Commander");
    EXPECT_EQ(labelAt(*dice, "ranking/rank_1/txt_point"), "0");
    EXPECT_EQ(labelAt(*dice, "txt_ranking"), "");

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*dice, "btn_roll"); }));
    ASSERT_TRUE(w.runUntil([&] { return labelAt(*dice, "txt_times") == "1" && test::settled(); }, 10)) << w.status();
    EXPECT_NE(labelAt(*dice, "txt_point"), "0");
    EXPECT_FALSE(labelAt(*dice, "txt_dice").empty());
}

// The logistics name each activity on its row, count the dinners of the day
// as the server keeps them, and hold their rows whole inside the window,
// below its title; a row with no count of the day shows no caption.
TEST(GuildLogisticsE2e, TheLogisticsNameEachActivityAndHoldTheirRowsBelowTheTitle) {
    LogisticsRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled());
    auto state = run.state();
    ASSERT_TRUE(state.contains("guild"));
    state["guild"]["dinner"]["usetimes"] = 2;
    run.setState(state);
    ASSERT_TRUE(openHub(w));
    auto hub = GuildNewHouqinPanel::panel();
    EXPECT_EQ(labelAt(*hub, "list/activity_1/txt_title"), "Coffers");
    EXPECT_EQ(labelAt(*hub, "list/activity_2/txt_title"), "Guild dinner");
    EXPECT_EQ(labelAt(*hub, "list/activity_3/txt_title"), "Guild dice");
    ASSERT_TRUE(w.runUntil([&] { return labelAt(*hub, "list/activity_2/value") == "2"; }, 10))
        << "the dinner's count reads \"" << labelAt(*hub, "list/activity_2/value") << "\"";
    EXPECT_EQ(run.state()["guild"]["dinner"].value("usetimes", 0), 2);
    EXPECT_TRUE(visibleAt(*hub, "list/activity_2/comment"));
    EXPECT_EQ(labelAt(*hub, "list/activity_2/comment"), "Used today:");
    EXPECT_FALSE(visibleAt(*hub, "list/activity_1/comment")) << "the coffers have no count of the day";

    const engine::Rect window = test::at(*hub, "background")->getCascadeBoundingBox();
    const engine::Rect title = test::at(*hub, "txt_title")->getCascadeBoundingBox();
    for (int row = 1; row <= 3; ++row) {
        const engine::Rect r = test::at(*hub, "list/activity_" + std::to_string(row) + "/bg")->getCascadeBoundingBox();
        EXPECT_TRUE(window.containsPoint({r.getMinX(), r.getMinY()}) && window.containsPoint({r.getMaxX(), r.getMaxY()}))
            << "row " << row << " (" << r.getMinX() << "-" << r.getMaxX() << ", " << r.getMinY() << "-" << r.getMaxY()
            << ") outside the window";
        EXPECT_LT(r.getMaxY(), title.getMinY()) << "row " << row << " over the title";
    }
}
