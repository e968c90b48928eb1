// The captains at level 140 against the local server, from the home port's
// command centre by touches: a captain's upgrade screen reads the level
// limit of a level-140 commander, and its training raises the captain's
// level there; a captain dismissed from its detail leaves the captain list;
// a captain's lock is set and cleared from its detail; its dialogs leave the
// detail drawn beneath them.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PlayLoopE2eKit.h"
#include "app/fleet/screens/JianZhangDetailPanel.h"
#include "app/fleet/screens/JianZhangHuanYuanPanel.h"
#include "app/fleet/screens/JianZhangJinShengPanel.h"
#include "app/fleet/screens/JianZhangRetiredPanel.h"
#include "app/fleet/screens/JianZhangUpgradePanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/home/BaseScene.h"

using namespace kh;
using test::english;
using test::shownAt;

namespace {

// The captain screen from the command centre's building.
::testing::AssertionResult openCaptains(test::LoopRun& run) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    const auto at = test::pressPointOf(BUILD_CENTER);
    if (!at) return ::testing::AssertionFailure() << "no command centre";
    test::tapAt(*at);
    if (!run.until([] { return JianzhangPanel::isOpen(); })) return ::testing::AssertionFailure() << run.world.status();
    return ::testing::AssertionSuccess();
}

// The card of the captain named `name` on the captain screen's page ("" when none).
std::string cardOf(const std::string& name) {
    for (int i = 1; i <= JianzhangPanel::kCardsPerPage; ++i)
        if (shownAt<JianzhangPanel>("item_" + std::to_string(i) + "/txt_name") == name) return "item_" + std::to_string(i);
    return "";
}

// Admiral Hale's detail, from his card on the captain screen.
::testing::AssertionResult openHalesDetail(test::LoopRun& run) {
    auto opened = openCaptains(run);
    if (!opened) return opened;
    if (!run.until([] { return !cardOf("Admiral Hale").empty(); })) return ::testing::AssertionFailure() << "no card of Admiral Hale";
    if (!run.tapOn<JianzhangPanel>(cardOf("Admiral Hale") + "/btn_detail") ||
        !run.until([] { return JianZhangDetailPanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no detail of Admiral Hale: " << run.world.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

// A captain's upgrade, promotion, dismissal and restore are dialogs over its
// detail, which stays drawn around them; their close returns there.
TEST(PlayLoopCaptainsE2e, TheDialogsOfACaptainLeaveItsDetailDrawnBeneath) {
    test::LoopRun run;
    ASSERT_TRUE(openHalesDetail(run));
    test::eachDialogLeavesItsScreenDrawn<JianZhangDetailPanel>(
        run, {test::dialogOver<JianZhangUpgradePanel>("btn_upgrade"), test::dialogOver<JianZhangJinShengPanel>("btn_promote"),
              test::dialogOver<JianZhangRetiredPanel>("btn_fire"), test::dialogOver<JianZhangHuanYuanPanel>("btn_restore")});
}

TEST(PlayLoopCaptainsE2e, TheUpgradeScreenReadsTheLevelLimitOfLevel140AndItsTrainingRaisesTheLevel) {
    test::LoopRun run;
    ASSERT_TRUE(openCaptains(run));
    ASSERT_TRUE(run.until([] { return !cardOf("Admiral Hale").empty(); })) << run.world.status();
    const std::string card = cardOf("Admiral Hale");
    ASSERT_TRUE(run.tapOn<JianzhangPanel>(card + "/btn_detail"));
    ASSERT_TRUE(run.until([] { return JianZhangDetailPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<JianZhangDetailPanel>("btn_upgrade"));
    ASSERT_TRUE(run.until([] { return JianZhangUpgradePanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<JianZhangUpgradePanel>("txt_limit"), english("panel_jianzhang_upgrade_cap", {140LL}));
    const std::string before = shownAt<JianZhangUpgradePanel>("txt_level");
    EXPECT_EQ(before, "Lv.12");
    ASSERT_TRUE(run.tapOn<JianZhangUpgradePanel>("btn_one"));
    ASSERT_TRUE(run.until([&] { return shownAt<JianZhangUpgradePanel>("txt_level") != before; })) << run.world.status();
    EXPECT_EQ(shownAt<JianZhangUpgradePanel>("txt_level"), "Lv.13");
}

TEST(PlayLoopCaptainsE2e, ACaptainDismissedFromItsDetailLeavesTheCaptainList) {
    test::LoopRun run;
    ASSERT_TRUE(openCaptains(run));
    ASSERT_TRUE(run.until([] { return !cardOf("Admiral Hale").empty(); })) << run.world.status();
    const auto count = [&] { return run.state()["gear"]["captains"]["captainlist"].size(); };
    const std::size_t before = count();
    // The level-1 captain (104: unlocked, commanding no position), dismissed.
    std::string card, name;
    for (int i = 1; i <= JianzhangPanel::kCardsPerPage && card.empty(); ++i)
        if (shownAt<JianzhangPanel>("item_" + std::to_string(i) + "/txt_level") == "Lv.1") {
            card = "item_" + std::to_string(i);
            name = shownAt<JianzhangPanel>(card + "/txt_name");
        }
    ASSERT_FALSE(card.empty());
    ASSERT_TRUE(run.tapOn<JianzhangPanel>(card + "/btn_detail"));
    ASSERT_TRUE(run.until([] { return JianZhangDetailPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<JianZhangDetailPanel>("btn_fire"));
    ASSERT_TRUE(run.until([] { return JianZhangRetiredPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<JianZhangRetiredPanel>("btn_ok"));
    ASSERT_TRUE(run.until([&] { return cardOf(name).empty(); })) << name << " | " << run.world.status();
    EXPECT_FALSE(JianZhangDetailPanel::isOpen()) << "the dismissed captain's detail closes";
    EXPECT_EQ(count(), before - 1) << run.state()["gear"]["captains"].dump().substr(0, 300);
}

TEST(PlayLoopCaptainsE2e, ACaptainsLockIsSetAndClearedFromItsDetail) {
    test::LoopRun run;
    ASSERT_TRUE(openHalesDetail(run));
    const int id = JianZhangDetailPanel::panel()->captain();
    auto locks = [&] {
        std::map<int, bool> out;
        const nlohmann::json state = run.state();
        for (const auto& c : state["gear"]["captains"]["captainlist"]) out[c.value("id", 0)] = c.value("lslocked", false);
        return out;
    };
    const auto before = locks();
    ASSERT_FALSE(before.at(id));
    EXPECT_EQ(shownAt<JianZhangDetailPanel>("txt_lock"), "");
    EXPECT_EQ(shownAt<JianZhangDetailPanel>("txt_lock_btn"), english("panel_jianzhang_lock"));

    ASSERT_TRUE(run.tapOn<JianZhangDetailPanel>("btn_lock"));
    ASSERT_TRUE(run.until([] {
        return shownAt<JianZhangDetailPanel>("txt_lock") == english("panel_jianzhang_locked_mark") &&
               test::toasted(english("panel_jianzhang_lock_wind_0"));
    })) << run.world.status();
    EXPECT_EQ(shownAt<JianZhangDetailPanel>("txt_lock_btn"), english("panel_jianzhang_unlock"));
    auto after = locks();
    for (const auto& [captain, locked] : before) EXPECT_EQ(after.at(captain), captain == id ? true : locked) << captain;

    ASSERT_TRUE(run.tapOn<JianZhangDetailPanel>("btn_lock"));
    ASSERT_TRUE(run.until([] { return shownAt<JianZhangDetailPanel>("txt_lock") == ""; })) << run.world.status();
    EXPECT_FALSE(locks().at(id));
}
