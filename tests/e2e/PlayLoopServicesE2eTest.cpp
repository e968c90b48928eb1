// The services and activities at level 140 against the local server, by
// touches, each screen read before the press and after it: the recharge
// exchange spends the points its goods' button says, and the points line
// and the goods' stamp follow.

#include <gtest/gtest.h>

#include <string>

#include "ActivityBarRun.h"
#include "PlayLoopE2eKit.h"
#include "app/events/screens/ActivityCHDDHPanel.h"

using namespace kh;
using test::english;
using test::shownAt;

TEST(PlayLoopServicesE2e, TheRechargeExchangeSpendsThePointsItsButtonSays) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(test::pressBarEntry(run.world, 53)) << run.world.status();
    ASSERT_TRUE(run.until([] { return ActivityCHDDHPanel::isOpen(); })) << run.world.status();
    auto cell = [](const std::string& path) -> engine::Node* {
        auto p = ActivityCHDDHPanel::panel();
        return p ? test::listRowNode(p->rowList(), 0, "item_1/" + path) : nullptr;
    };
    auto cellText = [&](const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(cell(path));
        return l ? l->getString() : "<none>";
    };
    ASSERT_TRUE(run.until([&] { return cell("btn/name") != nullptr; }));
    const long long before = run.state()["welfare"].value("rechargePoints", 200LL);
    EXPECT_EQ(shownAt<ActivityCHDDHPanel>("comment_2"), english("panel_activity_czddh_txt_1", {before}));
    // The first goods cost 50 points and may be had once (the shipped exchange's row 1).
    EXPECT_EQ(cellText("btn/name"), english("panel_activity_czddh_txt_6", {50LL})) << "the first goods' price";
    EXPECT_FALSE(cell("flag")->isVisible());

    ASSERT_TRUE(run.tap([&] { return cell("btn/btn"); }));
    ASSERT_TRUE(run.until([&] { return shownAt<ActivityCHDDHPanel>("comment_2") != english("panel_activity_czddh_txt_1", {before}); }))
        << shownAt<ActivityCHDDHPanel>("comment_2") << run.world.status();
    EXPECT_EQ(shownAt<ActivityCHDDHPanel>("comment_2"), english("panel_activity_czddh_txt_1", {before - 50}));
    const auto state = run.state();
    EXPECT_EQ(state["welfare"]["rechargePoints"], before - 50);
    EXPECT_EQ(state["welfare"]["rechargeTimes"]["1"], 1);
    ASSERT_TRUE(run.until([&] { return cell("flag") != nullptr && cell("flag")->isVisible(); }))
        << "the goods exchanged once of one allowed read sold out";
}
