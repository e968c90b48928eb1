// The activity bar and the general activity window end to end against the
// devserver's standard world, headless, from the home port by real taps: the
// account's schedule opens some activities and has closed one; the bar
// button unfolds the bar with the open activities; the trainee welfare
// entry opens the general activity window, whose monthly sign-in the server
// takes and whose sign-in gift stays claimed past the window's redraws; the
// window closes and nothing is left waiting.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "app/activities/ActivityBar.h"
#include "app/kit/BasePanel.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/events/screens/LuckyBagScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "world/LevelRows.h"
#include "world/Rules.h"
#include "world/StateKit.h"
#include "app/home/BaseUI.h"
#include "app/models/ServerClock.h"
#include "engine/Label.h"

using namespace kh;
using nlohmann::json;

namespace {

json activityRow(int id, long long end) {
    return {{"id", id}, {"enable", true}, {"start", 0}, {"end", end}, {"para", ""}};
}

// The standard world whose schedule holds only the bar entry `id`, open for
// good from `start` on.
std::function<void(json&)> onlyEntry(int id, long long start = 0) {
    return [id, start](json& state) {
        auto row = activityRow(id, 2147483647);
        row["start"] = start;
        state["switches"]["rows"] = json::array({row});
    };
}

// The reward window open reads 20000 gold and 1-hour speed-ups, and the
// account went from `before` to `after` by that gold and two of the speed-ups.
void expectGoldAndSpeedUpsShownAndGiven(const json& before, const json& after) {
    auto shown = ActivityShowPanel::panel();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(test::shows(*shown->layout, "Gold"));
    EXPECT_TRUE(test::shows(*shown->layout, "20000"));
    EXPECT_TRUE(test::shows(*shown->layout, "Speed-up (1 h)"));
    EXPECT_TRUE(test::shows(*shown->layout, "2"));
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 20000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 2);
}

// From the home port by touch, the bar entry `id`, until `isOpen` and nothing waits.
::testing::AssertionResult openedFromBar(test::DevRun& run, int id, const std::function<bool()>& isOpen) {
    auto& w = run.world;
    if (!run.seeded || !run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << w.status();
    if (!test::tapBarEntry(w, id)) return ::testing::AssertionFailure() << "no bar entry " << id << ": " << w.status();
    if (!w.runUntil([&isOpen] { return isOpen() && test::settled(); }, 10))
        return ::testing::AssertionFailure() << "entry " << id << " opened nothing: " << w.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ActivityE2e, TheBarListsTheScheduleAndTheWindowsClaimComesBackClaimed) {
    // The account's schedule: the first-recharge gift and the gem gift run,
    // the recharge rebate ended long ago; a commander in the third day.
    test::DevRun run([](json& state) {
        state["switches"]["rows"] =
            json::array({activityRow(41, 2147483647), activityRow(7, 2147483647), activityRow(48, 1000)});
        state["player"]["regdaycount"] = 3;
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    auto& control = run.control;
    ASSERT_TRUE(run.homeSettled()) << w.status();

    // The bar button unfolds the bar with the open activities, in the bar's order.
    ASSERT_TRUE(test::unfoldActivityBar(w, 995)) << w.status();
    auto& st = BaseUIState::instance();
    EXPECT_EQ(st.limitOpenList, ActivityBar::instance().getOpenList());
    EXPECT_FALSE(test::onActivityBar(48)) << "the rebate's run has ended";
    ASSERT_EQ(st.limitButtons.size(), st.limitOpenList.size());

    // The trainee welfare entry: the general activity window, whose sign-in the server takes.
    ASSERT_TRUE(test::tapListedEntry(w, 995));
    ASSERT_TRUE(w.runUntil([] { return ActivityPanel::isOpen(); }, 10)) << w.status();
    auto p = ActivityPanel::panel();
    EXPECT_EQ(p->page, ActivityPanel::Page::Trainee) << "the trainee view opens on its page";
    // The monthly sign-in is a page of the same window: its menu row leads there.
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::MonthSign); }));
    ASSERT_EQ(p->page, ActivityPanel::Page::MonthSign);
    const int signed_ = p->data.monthsigntake();
    ASSERT_TRUE(p->signButton() && p->signButton()->isVisible());
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->signButton(); }));
    ASSERT_TRUE(w.runUntil([&p, signed_] { return p->data.monthsigntake() == signed_ + 1; }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceMonthSignTake").size(), 1u);
    while (BasePanel::getPanelCount() > 1) {
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        // What the sign-in gave, shown over the window.
        PanelStack::instance().Panel_Stack.back().instance->closePanel();
    }

    // The sign-in gift: its claim comes back "Claimed.", and the window's
    // one-second redraw keeps the row claimed, so no second claim can go out.
    // A finger anywhere on the entry opens its page, never the entry above it.
    for (int finger = 0; finger < 5; ++finger) {
        ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::SignIn); }));
        ASSERT_EQ(p->page, ActivityPanel::Page::SignIn) << "touch " << finger + 1;
    }
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->claimButton(); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Claimed."); }, 10)) << w.status();
    const long long claimedAt = ServerClock::instance().getOldServerTime();
    ASSERT_TRUE(w.runUntil([&] { return ServerClock::instance().getOldServerTime() >= claimedAt + 2; }, 10));
    EXPECT_EQ(p->claimButton(), nullptr) << "the claim button does not come back";
    ASSERT_EQ(p->rows.size(), 1u);
    EXPECT_TRUE(p->rows[0].done);
    EXPECT_EQ(test::received(control, "DceActivity").size(), 1u);

    // Close: nothing is left waiting.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The limited shop's entry: the bar's button opens the shop with what was
// bought, a buy comes back as the reward display, and the next shop data
// counts it.
TEST(ActivityE2e, TheLimitedShopEntrySellsAnOfferAndCountsIt) {
    test::DevRun run([](json& state) {
        state["switches"]["rows"] = json::array({activityRow(37, 2147483647)});
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    auto& control = run.control;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::tapBarEntry(w, 37)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityLimitShopPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto shop = ActivityLimitShopPanel::panel();
    EXPECT_EQ(ActivityLimitShopPanel::bought(1), 0);

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return shop->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityShowPanel::isOpen(); }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceLimitTimeShopBuy").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*ActivityShowPanel::panel(), "btn_red/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityShowPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*shop, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityLimitShopPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // The next visit counts the offer bought.
    ASSERT_TRUE(test::tapListedEntry(w, 37));
    ASSERT_TRUE(w.runUntil([] { return ActivityLimitShopPanel::isOpen() && ActivityLimitShopPanel::bought(1) == 1; }, 10))
        << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}


// The daily discount (bar entry 54): a goods row reads its price at the
// day's discount, and its purchase takes exactly that many gems and gives
// the row's goods (the commander's experience, on the server before and
// after); the row then counts one bought.
TEST(ActivityE2e, TheDailyDiscountTakesThePriceItsRowReadsAndGivesItsGoods) {
    test::DevRun run([](json& state) { state["switches"]["rows"] = json::array({activityRow(54, 2147483647)}); });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::tapBarEntry(w, 54)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityTJPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto shop = ActivityTJPanel::panel();
    // The first goods row, after the two refreshes: 1,000 experience.
    auto state = [&] {
        auto* b = shop->rowButton(3);
        auto* row = b && b->getParent() ? b->getParent()->getParent() : nullptr;
        auto* l = row ? dynamic_cast<engine::Label*>(row->getChildByName("txt_state")) : nullptr;
        return l ? l->getString() : std::string();
    };
    const std::string shown = state();
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return shop->rowButton(3); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_activity_tttj_txt_buy_show_0")); }, 10)) << w.status();
    const auto after = run.state();
    const auto figure = [](const json& s, const char* f) { return devserver::world::playerFigure(s, f); };
    const long long paid = figure(before, "cash") - figure(after, "cash");
    // The list price of the row is 50 gems; the day's discount is 8 tenths.
    EXPECT_EQ(shown, test::english("panel_activity_tttj_goods_state", {paid, 50LL, 0LL})) << "the row reads the gems taken";
    EXPECT_EQ(paid, 40);
    const long long exp = figure(after, "exp") - figure(before, "exp") +
                          (figure(after, "level") > figure(before, "level") ? devserver::world::kLevelExp[figure(before, "level")] : 0);
    EXPECT_EQ(exp, 1000) << "the row's goods: 1,000 experience";
    EXPECT_TRUE(w.runUntil([&] { return state() == test::english("panel_activity_tttj_goods_state", {40LL, 50LL, 1LL}); }, 10))
        << state();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The lucky bags (bar entry 56): an offer reads its goods and its price in
// gems, and its purchase takes that price and gives those goods (the server's
// gems and bag before and after).
TEST(ActivityE2e, TheLuckyBagsTakeThePriceAnOfferReadsAndGiveItsGoods) {
    test::DevRun run([](json& state) { state["switches"]["rows"] = json::array({activityRow(56, 2147483647)}); });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::tapBarEntry(w, 56)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityFDPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto shop = ActivityFDPanel::panel();
    auto text = [&](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(test::listRowNode(shop->rowList(), 0, path));
        return l ? l->getString() : std::string();
    };
    const std::string goods = text("comment_1"), price = text("btn/txt_name");
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::listRowNode(shop->rowList(), 0, "btn/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(test::english("panel_fudai_ac_bought", {test::english("Config_item_1_1010")})); }, 10))
        << w.status();
    const auto after = run.state();
    const auto figure = [](const json& s, const char* f) { return devserver::world::playerFigure(s, f); };
    EXPECT_EQ(price, std::to_string(figure(before, "cash") - figure(after, "cash"))) << "the gems taken";
    EXPECT_EQ(goods, test::english("Config_item_1_1010") + " x" +
                         std::to_string(devserver::world::bagHeld(after, 1010) - devserver::world::bagHeld(before, 1010)))
        << "the goods given";
    EXPECT_EQ(price, "100");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// On the commander's second day the bar's second-day gift lists what it
// holds; Take gives exactly that once (the server keeps the gems and items
// given), and the screen then reads it taken, with nothing left to take.
TEST(ActivityE2e, TheSecondDayGiftGivesWhatItsScreenListsOnce) {
    test::DevRun run([](json& state) { state["player"]["regdaycount"] = 2; });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::tapBarEntry(w, 996)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityNextDayPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto gift = ActivityNextDayPanel::panel();
    EXPECT_EQ(gift->view().lines, (std::vector<std::string>{"Your second-day gift is ready.", "In the gift: Gems x100, Speed-up (1 h) x3, Rename Card x1"}));
    const auto held = [&run] {
        const auto s = run.state();
        long long item = 0;
        for (const auto& i : s["bag"]["items"])
            if (i.value("id", 0) == 1004) item = i.value("count", 0LL);
        return std::pair{devserver::world::jsonInt(s["player"]["cash"]), item};
    };
    const auto before = held();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return gift->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Second-day gift taken."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_EQ(held(), (std::pair{before.first + 100, before.second + 3})) << "100 gems and 3 speed-ups given";
    EXPECT_EQ(gift->view().lines.at(0), "You have taken your second-day gift.");
    EXPECT_TRUE(gift->view().actions.empty()) << "nothing left to take";
}

// What the shown row of milestone `index` reads: its caption and count, its
// reward cells ("name xcount"), and the one end it shows (a button's caption
// or the stamp's), as the player reads them.
std::string milestoneRowRead(const ActivityXSPQPanel& p, int index) {
    auto* row = p.rowPart(index, "background");
    row = row ? row->getParent() : nullptr;
    if (!row) return "(no row)";
    auto drawn = [row](const std::string& path) {
        for (auto* n = test::below(row, path); n != nullptr && n != row; n = n->getParent())
            if (!n->isVisible()) return false;
        return test::below(row, path) != nullptr;
    };
    std::string out = test::textBelow(row, "txt_com_1") + " " + test::textBelow(row, "txt_count") + " |";
    for (int i = 1; i <= 3; ++i) {
        const std::string cell = "item/item_" + std::to_string(i);
        if (drawn(cell)) out += " " + test::textBelow(row, cell + "/item_name") + " x" + test::textBelow(row, cell + "/item_count/txt_num");
    }
    out += " |";
    for (const char* end : {"btn_lingqu", "btn_qianwang"})
        if (drawn(end)) out += " [" + test::textBelow(row, std::string(end) + "/txt_name") + "]";
    if (drawn("img_lingqu") && drawn("txt_lingqu")) out += " (" + test::textBelow(row, "txt_lingqu") + ")";
    return out;
}

// The newcomers' dispatch milestones (bar entry 103, open in the first week
// from registration): the bar's entry carries its red dot while a reached
// milestone waits for its claim; each row reads its dispatch count and its
// gift; the milestone the account's senior dispatches reached is claimed by
// touch, gives exactly the gift its row reads, once, and then shows its
// stamp; the one beyond them reads "Not reached" and takes no press. Back
// on the home port the dot is gone.
TEST(ActivityE2e, TheDispatchMilestonesGiveTheGiftOfTheReachedRowOnce) {
    test::DevRun run([](json& state) {
        state["player"]["regdaycount"] = 2;
        state["fleet"]["spy"]["seniorDispatches"] = 3;
        state["switches"]["rows"].push_back(activityRow(103, 2147483647));
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::unfoldActivityBar(w, 103)) << w.status();
    EXPECT_TRUE(test::entryDotShown(103)) << "milestone 1 reached and not claimed";
    ASSERT_TRUE(test::tapListedEntry(w, 103)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityXSPQPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto p = ActivityXSPQPanel::panel();
    ASSERT_EQ(p->rows().size(), 3u);
    EXPECT_EQ(milestoneRowRead(*p, 1), "Senior agents dispatched in total: 1 | Gold x10000 Speed-up (1 h) x1 | [Claim]");
    EXPECT_EQ(milestoneRowRead(*p, 2), "Senior agents dispatched in total: 5 | Gold x30000 Speed-up (1 h) x2 | [Not reached]")
        << "3 dispatches are below it";
    EXPECT_NE(p->info().find("Senior agents dispatched: 3."), std::string::npos) << p->info();
    // The third milestone lies below the list's fold: a finger scrolls the
    // list to it, and it stays in view while the screen's second ticks on
    // (the time left redraws, the rows and the scroll stay).
    const auto unscrolled = test::centreOf(*p->rowPart(3, "txt_count"));
    test::dragFinger(w, {unscrolled.x, unscrolled.y - 20}, {unscrolled.x, test::centreOf(*p->rowPart(1, "txt_count")).y});
    w.advance(2.5);
    ASSERT_NE(p->rowPart(3, "txt_count"), nullptr);
    EXPECT_GT(test::centreOf(*p->rowPart(3, "txt_count")).y, unscrolled.y + 20) << "the list stays scrolled";

    const auto before = run.state();
    const auto asked = test::received(run.control, "DceActivityData").size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Milestone reward claimed."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return test::settled() && p->rowButton(1) == nullptr; }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 10000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 1);
    EXPECT_EQ(milestoneRowRead(*p, 1), "Senior agents dispatched in total: 1 | Gold x10000 Speed-up (1 h) x1 | (Claimed)");
    EXPECT_EQ(test::received(run.control, "DceActivity").size(), 1u);
    EXPECT_EQ(test::received(run.control, "DceActivityData").size(), asked) << "the claim's answer redraws the row";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityXSPQPanel::isOpen() && test::settled(); }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::onActivityBar(103) && !test::entryDotShown(103); }, 10))
        << "the claimed milestone's dot is gone";
}

// The welfare window's retrieval page: the missed daily tasks' row reads
// what it brings back and the price of its first recovery in gold, then of
// the second in gems; each recovery takes the price its button reads and
// gives the row's rewards.
TEST(ActivityE2e, ARetrievalTakesThePriceItsButtonReadsAndGivesItsRow) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return home->find("bottomRight", "btn_huodong/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::Recovery); }));
    ASSERT_EQ(p->page, ActivityPanel::Page::Recovery);
    ASSERT_EQ(p->rows.size(), 1u);
    EXPECT_EQ(p->rows[0].title, "Daily tasks: Speed-up (1 h) x2");

    struct Step {
        const char* button;
        const char* figure;
        long long price;
    };
    for (const auto& step : {Step{"Recover (20000 gold)", "gold", 20000}, Step{"Recover again (20 gems)", "cash", 20}}) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(w.runUntil([&] { return p->claimButton() && test::shows(*p->claimButton()->getParent(), step.button); }, 5));
        const auto before = run.state();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->claimButton(); }));
        ASSERT_TRUE(w.runUntil([&] { return devserver::world::bagHeld(run.state(), 1004) == devserver::world::bagHeld(before, 1004) + 2; }, 10))
            << w.status();
        EXPECT_EQ(devserver::world::playerFigure(run.state(), step.figure), devserver::world::playerFigure(before, step.figure) - step.price);
        // What the recovery brought back, shown over the window.
        ASSERT_TRUE(w.runUntil([] { return BagTenOpenPanel::isOpen(); }, 10)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        BagTenOpenPanel::panel()->closePanel();
        ASSERT_TRUE(w.runUntil([] { return !BagTenOpenPanel::isOpen(); }, 5));
    }
    EXPECT_TRUE(w.runUntil([&] { return p->claimButton() == nullptr; }, 5)) << "recovered both ways";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The super exchange (bar entry 9): its second row reads the prestige it
// gives; exchanged by its button, the toast names that prestige and the
// account gets it for the row's points.
TEST(ActivityE2e, TheSuperExchangeGivesThePrestigeItsRowAndToastName) {
    test::DevRun run(onlyEntry(9));
    auto& w = run.world;
    ASSERT_TRUE(openedFromBar(run, 9, [] { return SuperDHPanel::isOpen(); }));
    auto p = SuperDHPanel::panel();
    ASSERT_GE(p->rows().size(), 2u);
    EXPECT_EQ(p->rows()[1].name, test::english("Config_virtualData_1_2"));
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(2); }));
    const std::string told = test::english("panel_DHtrade_wind_3", {test::english("Config_virtualData_1_2")}) + " X 200";
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(told); }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "prestige"), devserver::world::playerFigure(before, "prestige") + 200);
    EXPECT_EQ(after["welfare"]["superPoints"], 200 - 120) << "the row's 120 points";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The group buy (bar entry 43): joined, its first goods read their price
// (100 gems) and their gift's window reads what it holds; bought, the account
// pays that price and gets that gift (20000 gold, two 1-hour speed-ups).
TEST(ActivityE2e, TheGroupBuyTakesThePriceItsGoodsReadAndGivesTheirGift) {
    test::DevRun run(onlyEntry(43));
    auto& w = run.world;
    ASSERT_TRUE(openedFromBar(run, 43, [] { return ActivityTuanGouPanel::isOpen(); }));
    auto p = ActivityTuanGouPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(1); })) << "join";
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_activity_tuangou_show_text_0")); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return !p->shown().rows.empty() && !p->shown().rows[0].action.empty(); }, 10)) << w.status();
    EXPECT_EQ(p->shown().rows[0].state, test::english("panel_activity_tuangou_goods_state", {100LL, 0LL, 3LL}));
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityShowPanel::isOpen(); }, 10)) << w.status();
    const auto after = run.state();
    expectGoldAndSpeedUpsShownAndGiven(before, after);
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") - 100);
    EXPECT_TRUE(w.runUntil([&] { return p->shown().rows[0].state == test::english("panel_activity_tuangou_goods_state", {100LL, 1LL, 3LL}); }, 10))
        << p->shown().rows[0].state;
}

// The seven-day recharge (bar entry 998) on its first day: the day's Take
// shows the day's gift (20000 gold, two 1-hour speed-ups), which is what the
// account gets; the day then reads taken.
TEST(ActivityE2e, TheSevenDayRechargesTakeGivesTheGiftItsWindowShows) {
    // The event (switch 28) began after the commander registered: it runs by its own window.
    test::DevRun run(onlyEntry(28, 1700000000));
    auto& w = run.world;
    ASSERT_TRUE(openedFromBar(run, 998, [] { return ActivityLikeRecharge::isOpen(); }));
    auto p = ActivityLikeRecharge::panel();
    ASSERT_FALSE(p->shown().rows.empty());
    EXPECT_EQ(p->shown().rows[0].state, test::english("panel_activity_like_recharge_state_1"));
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityShowPanel::isOpen(); }, 10)) << w.status();
    expectGoldAndSpeedUpsShownAndGiven(before, run.state());
    EXPECT_TRUE(w.runUntil([&] { return p->shown().rows[0].state == test::english("panel_activity_like_recharge_state_2"); }, 10));
}
