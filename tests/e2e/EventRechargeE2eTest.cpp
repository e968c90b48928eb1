// The five-day recharge end to end against the devserver's standard world,
// headless, from the home port by real taps: the activity bar lists the
// event; its entry opens the event on today, its first day; today's login
// gift is claimed, the server remembers it and the row shows it claimed; the
// screen closes and nothing is left waiting. Every other entry of the area
// opens its screen from the bar as well. The recharge exchange's sold-out
// goods say so when pressed.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "ActivityBarRun.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/screens/ActivityCHDDHPanel.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "world/StateKit.h"

using namespace kh;

TEST(EventRechargeE2e, TheBarEntryOpensTheFiveDayRechargeAndTodaysLoginGiftIsClaimed) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << w.status();
    ASSERT_NE(BaseUIState::instance().screen, nullptr);

    // The bar button unfolds the bar; the five-day recharge is on it.
    ASSERT_TRUE(test::pressBarEntry(w, ActivityAnnualRechargeSystem::kId)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityAnnualRechargePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityAnnualRechargePanel::panel();
    EXPECT_EQ(p->selectedDay, 1) << "the event began today";
    ASSERT_FALSE(p->rows.empty());
    ASSERT_TRUE(p->rows[0].top);
    EXPECT_EQ(p->rows[0].state, ActivityAnnualRechargeSystem::Claimable);

    // Today's login gift: claimed at once, remembered by the server, shown claimed.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([&p] { return p->rows[0].state == ActivityAnnualRechargeSystem::Claimed; }, 10))
        << w.status();
    const auto claims = test::received(control, "DceRechargeLoginOp");
    ASSERT_FALSE(claims.empty());
    EXPECT_NE(claims.back().find("op_type: 1"), std::string::npos) << claims.back();
    while (PanelStack::instance().Panel_Stack.back().instance.get() != p.get()) {
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        // What the claim gave, shown over the screen.
        PanelStack::instance().Panel_Stack.back().instance->closePanel();
    }

    // Close: nothing is left waiting.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "closebtn"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityAnnualRechargePanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// No purchase completes against the local world, so the packs of today are
// to buy, each at its price, and none of their bonuses can be taken: a press
// on the 60-gem pack asks the store, which is not there, and the world
// grants nothing.
TEST(EventRechargeE2e, TodaysPacksAreToBuyAndNoneOfTheirBonusesIsPaid) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::pressBarEntry(w, ActivityAnnualRechargeSystem::kId)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityAnnualRechargePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityAnnualRechargePanel::panel();
    ASSERT_GE(p->rows.size(), 2u);
    for (std::size_t i = 1; i < p->rows.size(); ++i)
        EXPECT_EQ(p->rows[i].state, ActivityAnnualRechargeSystem::ToBuy) << "pack " << i;
    const auto& pack = p->rows[1];
    EXPECT_EQ(pack.cashId, 1) << "the 60-gem pack";
    ASSERT_NE(p->rowButton(2), nullptr);
    EXPECT_EQ(test::textBelow(p->rowButton(2)->getParent(), "txt_name"), "\xC2\xA5" "0.99");
    const auto before = test::serverState(run.control);
    const auto claims = test::received(run.control, "DceRechargeLoginOp").size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_EQ(test::received(run.control, "DceRechargeLoginOp").size(), claims) << "nothing is claimed";
    const auto after = test::serverState(run.control);
    EXPECT_EQ(after["events"].value("annualRecharge", nlohmann::json()), before["events"].value("annualRecharge", nlohmann::json()));
    EXPECT_EQ(after["player"]["cash"], before["player"]["cash"]);
    EXPECT_EQ(ActivityAnnualRechargeSystem::instance().stateOf(1, 1), ActivityAnnualRechargeSystem::ToBuy);
}

// The bar entries of the area (the rebate, 48, waits for the server's sixth
// day), every event open, those the standard schedule leaves closed included.
TEST(EventRechargeE2e, EveryEntryOfTheAreaOpensItsScreen) {
    const test::EveryActivityWorld every;
    test::DevServerProcess server(every.serverArgs());
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << w.status();
    struct Entry {
        int id;
        std::function<bool()> open;
        std::function<void()> close;
    };
    const std::vector<Entry> entries = {
        {81, [] { return ActivityFestivalGiftPanel::isOpen(); }, [] { ActivityFestivalGiftPanel::close(); }},
        {82, [] { return ActivityCentennialNavy::isOpen(); }, [] { ActivityCentennialNavy::close(); }},
        {80, [] { return ActivityNXWSPanel::isOpen(); }, [] { ActivityNXWSPanel::close(); }},
        {10, [] { return SevenDayPanel::isOpen(); }, [] { SevenDayPanel::close(); }},
        {27, [] { return BaoxiangDHPanel::isOpen(); }, [] { BaoxiangDHPanel::close(); }},
        {61, [] { return ActivityTTXFPanel::isOpen(); }, [] { ActivityTTXFPanel::close(); }},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.id);
        ASSERT_TRUE(test::pressBarEntry(w, e.id)) << w.status();
        ASSERT_TRUE(w.runUntil(e.open, 10)) << w.status();
        EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        e.close();
        ASSERT_TRUE(w.runUntil([&e] { return !e.open(); }, 5));
    }
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The recharge exchange's first goods, exchanged once of the one allowed,
// show their stamp; pressed, they say they are sold out and nothing is sent.
TEST(EventRechargeE2e, TheRechargeExchangesSoldOutGoodsSaySoWhenPressed) {
    test::DevRun run([](nlohmann::json& s) {
        s["welfare"]["rechargePoints"] = 50;
        s["welfare"]["rechargeTimes"]["1"] = 1;
    });
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(test::pressBarEntry(w, 53)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityCHDDHPanel::isOpen(); }, 10)) << w.status();
    auto cell = [](const std::string& path) {
        auto p = ActivityCHDDHPanel::panel();
        return p ? test::listRowNode(p->rowList(), 0, "item_1/" + path) : nullptr;
    };
    ASSERT_TRUE(w.runUntil([&] { return cell("flag") != nullptr; }, 5));
    EXPECT_TRUE(cell("flag")->isVisible()) << "the stamp of the sold-out goods";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return cell("btn/btn"); }));
    EXPECT_TRUE(w.runUntil([] { return test::toasted("Sold out"); }, 5)) << w.status();
    EXPECT_TRUE(test::received(run.control, "DceRechargeExchange").empty());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The centennial navy on its first day: today's row reads its day's gift
// (20000 gold, two 1-hour speed-ups); claimed by its button, that is what the
// account gets, and the row comes back claimed.
TEST(EventRechargeE2e, TheCentennialNavysClaimGivesTheGiftItsRowReads) {
    test::DevRun run(test::opening({82}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(82)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityCentennialNavy::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityCentennialNavy::panel();
    auto* button = p->rowButton(1);
    ASSERT_NE(button, nullptr);
    auto* row = button->getParent()->getParent();
    EXPECT_EQ(test::textBelow(row, "item_1/item_name"), "Gold");
    EXPECT_EQ(test::textBelow(row, "item_1/item_count/txt_num"), "20000");
    EXPECT_EQ(test::textBelow(row, "item_2/item_name"), "Speed-up (1 h)");
    EXPECT_EQ(test::textBelow(row, "item_2/item_count/txt_num"), "2");
    const auto before = run.state();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([&] { return !p->list.rows().empty() && p->list.rows()[0].button.empty(); }, 10)) << "claimed";
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 20000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 2);
    while (PanelStack::instance().Panel_Stack.back().instance.get() != p.get()) {
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        PanelStack::instance().Panel_Stack.back().instance->closePanel();  // what the claim gave
    }
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The recharge rebate: its first tier (60 gems, which the world counts
// recharged) reads its row's gift (20 gems, two 8-hour speed-ups); claimed by
// its button, that is what the account gets, and the tier shows it taken.
TEST(EventRechargeE2e, TheRebatesClaimGivesTheGiftItsTierReads) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(48)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return CZFLPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = CZFLPanel::panel();
    auto* button = p->rowButton(1);
    ASSERT_NE(button, nullptr);
    auto* row = button->getParent()->getParent();
    EXPECT_EQ(test::textBelow(row, "item_1/item_name"), "Gems");
    EXPECT_EQ(test::textBelow(row, "item_1/item_count/txt_num"), "20");
    EXPECT_EQ(test::textBelow(row, "item_2/item_name"), "Speed-up (8 h)");
    EXPECT_EQ(test::textBelow(row, "item_2/item_count/txt_num"), "2");
    const auto before = run.state();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([&] { return !p->list.rows().empty() && p->list.rows()[0].button.empty(); }, 10)) << "taken";
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") + 20);
    EXPECT_EQ(devserver::world::bagHeld(after, 1005), devserver::world::bagHeld(before, 1005) + 2);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The recharge exchange's first goods read what they give (three speed-ups)
// and their price in points; exchanged by their button, the
// account gets those goods for those points, and the exchange says so.
TEST(EventRechargeE2e, TheRechargeExchangeGivesTheGoodsItsCellReads) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(test::pressBarEntry(w, 53)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityCHDDHPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto cell = [](const std::string& path) {
        auto p = ActivityCHDDHPanel::panel();
        return p ? test::listRowNode(p->rowList(), 0, "item_1/" + path) : nullptr;
    };
    ASSERT_TRUE(w.runUntil([&] { return cell("btn/name") != nullptr; }, 5));
    EXPECT_EQ(test::textBelow(cell("item"), "item_name"), test::english("Config_rechargeExchange_5_1"));
    EXPECT_EQ(test::textBelow(cell("item"), "item_count/txt_num"), "3");
    EXPECT_EQ(test::textBelow(cell("btn"), "name"), test::english("panel_activity_czddh_txt_6", {50LL}));
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return cell("btn/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_activity_czddh_show_txt_0")); }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 3);
    EXPECT_EQ(after["welfare"]["rechargePoints"], 200 - 50);
    EXPECT_TRUE(w.runUntil([&] { return cell("flag") && cell("flag")->isVisible(); }, 10)) << "exchanged its once";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
