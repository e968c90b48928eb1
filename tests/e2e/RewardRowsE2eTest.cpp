// Reward rows against the local server, from the home port's buttons: each
// row shows what it gives, and what a claim gives is what the row showed, on
// the server's account. In the welfare window the monthly sign-in's day
// shows the day's drop of the sign-in table, the daily recharge tasks show
// their gift and are claimable only once today's recharge reaches their
// amount, the armament exchange's goods show their gift and their price; a
// daily task's row shows its reward's icon and count.

#include <gtest/gtest.h>

#include <algorithm>

#include "DevRun.h"
#include "E2eKit.h"
#include "PlayLoopE2eKit.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/home/BaseUI.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;

namespace {

json switchRow(int id) { return {{"id", id}, {"enable", true}, {"start", 0}, {"end", 2147483647}, {"para", ""}}; }

// The text at `path` of the open window's row whose heading reads `title`
// ("<none>" when no such row or label is drawn).
std::string rowText(const std::string& title, const std::string& path) {
    auto p = ActivityPanel::panel();
    auto* node = p ? test::rowShowing(*p->layout, "title", title, path) : nullptr;
    auto* l = dynamic_cast<engine::Label*>(node);
    return l && l->isVisible() && l->getParent()->isVisible() ? l->getString() : "<none>";
}
engine::Button* rowButton(const std::string& title) {
    auto p = ActivityPanel::panel();
    return dynamic_cast<engine::Button*>(p ? test::rowShowing(*p->layout, "title", title, "btn/btn_red") : nullptr);
}

}  // namespace

TEST(RewardRowsE2e, EachRowShowsItsPrizeAndAClaimGrantsIt) {
    test::DevRun run([](json& state) { state["switches"]["rows"] = json::array({switchRow(124), switchRow(125)}); });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("bottomRight", "btn_huodong/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto p = ActivityPanel::panel();

    // The monthly sign-in: the standard account has signed two days; day 3
    // gives two repair kits in every month of the table.
    ASSERT_EQ(p->page, ActivityPanel::Page::MonthSign);
    ASSERT_TRUE(w.runUntil([] { return rowText("Day 3", "item_1/item_name") != "<none>"; }, 5)) << w.status();
    EXPECT_EQ(rowText("Day 3", "item_1/item_name"), "Repair Kit");
    EXPECT_EQ(rowText("Day 3", "item_1/item_count/txt_num"), "2");
    EXPECT_EQ(rowText("Day 3", "item_2/item_name"), "<none>") << "one drop, one cell";
    const long long kits = devserver::world::bagHeld(run.state(), 1010);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->signButton(); }));
    // What the sign-in gave, shown over the window once it is answered, then closed.
    ASSERT_TRUE(w.runUntil([] { return BasePanel::getPanelCount() > 1; }, 10)) << w.status();
    EXPECT_EQ(devserver::world::bagHeld(run.state(), 1010), kits + 2);
    while (BasePanel::getPanelCount() > 1) {
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        PanelStack::instance().Panel_Stack.back().instance->closePanel();
    }

    // The daily recharge tasks: 60 gems recharged today reach the first
    // task's amount, not the second's.
    const std::string first = "Recharge 60 gems today (60 so far)", second = "Recharge 300 gems today (60 so far)";
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::DailyRecharge); }));
    ASSERT_TRUE(w.runUntil([&] { return rowButton(first) != nullptr && rowButton(second) != nullptr; }, 10))
        << w.status() << " rows: " << [&] {
               std::string t;
               for (const auto& r : p->rows) t += r.title + " | ";
               t += " page " + std::to_string(static_cast<int>(p->page)) + " of";
               for (auto pg : p->pages) t += " " + std::to_string(static_cast<int>(pg));
               return t;
           }();
    EXPECT_EQ(rowText(first, "item_1/item_name"), "Gold");
    EXPECT_EQ(rowText(first, "item_1/item_count/txt_num"), "20000");
    EXPECT_EQ(rowText(first, "item_2/item_name"), "Speed-up (1 h)");
    EXPECT_EQ(rowText(first, "item_2/item_count/txt_num"), "2");
    EXPECT_EQ(rowText(second, "item_1/item_name"), "Gold");
    EXPECT_EQ(rowText(second, "item_1/item_count/txt_num"), "50000");
    EXPECT_TRUE(rowButton(first)->isEnabled());
    EXPECT_FALSE(rowButton(second)->isEnabled()) << "300 gems not reached";
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return rowButton(first); }));
    // The reward shown over the window tells that the claim is answered.
    ASSERT_TRUE(w.runUntil([] { return BasePanel::getPanelCount() > 1; }, 10)) << w.status();
    EXPECT_EQ(devserver::world::playerFigure(run.state(), "gold"), devserver::world::playerFigure(before, "gold") + 20000);
    EXPECT_EQ(devserver::world::bagHeld(run.state(), 1004), devserver::world::bagHeld(before, 1004) + 2);
    while (BasePanel::getPanelCount() > 1) {
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        PanelStack::instance().Panel_Stack.back().instance->closePanel();
    }

    // The armament exchange: each good names its price and shows its gift.
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::ArmamentExchange); }));
    const std::string chest = "Armament chest for 100 armament tickets";
    ASSERT_TRUE(w.runUntil([&] { return rowButton(chest) != nullptr; }, 10)) << w.status();
    EXPECT_EQ(rowText(chest, "item_1/item_name"), "Gold");
    EXPECT_EQ(rowText(chest, "item_1/item_count/txt_num"), "20000");
    EXPECT_EQ(rowText("Grand armament chest for 200 armament tickets", "item_1/item_count/txt_num"), "50000");
}

TEST(RewardRowsE2e, ADailyTasksRowShowsItsRewardsIconAndCount) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && static_cast<bool>(test::settled()); }, 10)) << w.status();
    auto panel = DayMissionPanel::panel();
    // Task 1's reward is gift 5102, whose first item is 20000 gold.
    const auto at = std::find(panel->rows.begin(), panel->rows.end(), 1);
    ASSERT_NE(at, panel->rows.end());
    const int index = static_cast<int>(at - panel->rows.begin());
    engine::Node* icon = nullptr;
    ASSERT_TRUE(w.runUntil([&] { return (icon = test::listRowNode(panel->list().get(), index, "award_img")) != nullptr; }, 5));
    auto* count = dynamic_cast<engine::Label*>(test::listRowNode(panel->list().get(), index, "txt_award"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "x20000");
    EXPECT_FALSE(icon->getChildren().empty()) << "the gold's icon beside its count";
}
