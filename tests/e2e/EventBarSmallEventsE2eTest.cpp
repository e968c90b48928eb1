// The anniversary salute, the red envelopes, the trade fleet, the ocean
// exploration, the military Olympics and the captain exchange end to end against the devserver's
// standard world, headless, from the home port by real taps: the bar entry
// opens the screen from the server's data, the free salute is fired and its
// counts come back, an envelope is opened and shows what it paid, goods are
// bought and their reward claimed, ten explorations are made, a shot is
// fired, a captain's pieces are exchanged for their points; every screen
// closes and nothing is left waiting.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "GameServer.h"
#include "app/home/BaseUI.h"
#include "app/events/screens/OceanExplorationScreens.h"
#include "app/events/screens/OlympicScreens.h"
#include "app/events/screens/SaluteScreens.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "app/events/screens/TradeFleetScreens.h"
#include "world/StateKit.h"

using namespace kh;

// The client booted against a devserver whose schedule opens the events
// `ids` (from `start` on; the standard schedule when there are none), or
// every event the world knows.
struct SmallEventRun {
    explicit SmallEventRun(std::initializer_list<int> ids, long long start = 0)
        : server({"--quiet"}), control("127.0.0.1", server.port()), w(true) {
        if (ids.size() > 0) test::openSwitches(control, ids, start);
        boot();
    }
    struct EveryEvent {};
    explicit SmallEventRun(EveryEvent) : server({"--quiet"}), control("127.0.0.1", server.port()), w(true) {
        auto state = devserver::standardWorld()["state"];
        test::openEveryActivity(state);
        control.Post("/control/state?uid=10001", state.dump(), "application/json");
        boot();
    }
    void boot() {
        w.settings(test::directConnect(server));
        w.packageTables();
        w.boot();
    }
    test::DevServerProcess server;
    httplib::Client control;
    test::AppWorld w;
};

TEST(EventBarSmallEventsE2e, TheSaluteEntryOpensTheScreenAndTheFreeSaluteIsFired) {
    SmallEventRun run({38});
    auto& w = run.w;
    auto& control = run.control;
    ASSERT_TRUE(test::pressBarEntry(w, 38));
    ASSERT_TRUE(w.runUntil([] { return ActivityLiPaoPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityLiPaoPanel::panel();
    EXPECT_EQ(SaluteState::instance().freeNum, 1);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return SaluteState::instance().freeNum == 0; }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceSalute").size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_EQ(ActivityLiPaoPanel::panel(), p) << "the counts came back to the open screen";
}

TEST(EventBarSmallEventsE2e, TheRedEnvelopeEntryListsTheEnvelopesAndOneIsOpened) {
    // The envelopes list only when they began after the server's opening activity.
    SmallEventRun run({25}, 1700000000);
    auto& w = run.w;
    ASSERT_TRUE(test::pressBarEntry(w, 25));
    ASSERT_TRUE(w.runUntil([] { return ActivityRedBagPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityRedBagPanel::panel();
    ASSERT_EQ(p->shown().rows.size(), 3u);
    // Each envelope reads its own row; the third's is what the account gets.
    EXPECT_EQ(p->shown().rows[0].state, "20 gems, 1000 gold");
    EXPECT_EQ(p->shown().rows[1].state, "30 gems, 2000 gold");
    EXPECT_EQ(p->shown().rows[2].state, "50 gems, 5000 gold");
    const auto before = test::serverState(run.control);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(3); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityRedBagShowPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(p->shown().rows[2].action.empty()) << "the opened envelope has no button now";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto shown = ActivityRedBagShowPanel::panel();
    EXPECT_TRUE(test::shows(*shown->layout, "50 gems"));
    EXPECT_TRUE(test::shows(*shown->layout, "5000 gold"));
    const auto after = test::serverState(run.control);
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") + 50);
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 5000);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return shown->node("btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRedBagShowPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRedBagPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The captain exchange offers the rows of its table, each named by what it
// gives and at its price; an exchange takes that price from the points and
// gives the pieces it names.
TEST(EventBarSmallEventsE2e, TheCaptainExchangeListsItsOffersAndOneIsExchanged) {
    SmallEventRun run({34});
    auto& w = run.w;
    ASSERT_TRUE(w.runUntil([] { return test::atHomePort() && test::settled(); }, 20)) << w.status();
    test::playerAtLevel(w, run.control, 50);  // the exchange's level
    ASSERT_TRUE(test::pressBarEntry(w, 34));
    ASSERT_TRUE(w.runUntil([] { return SuperDHPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = SuperDHPanel::panel();
    EXPECT_EQ(test::textBelow(p->layout.get(), "txt_info"), test::english("panel_activity_superdh_points", {200LL}));
    const auto rows = p->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, test::english("Config_captainPieceData_1_2101"));
    EXPECT_EQ(rows[0].state, test::english("panel_activity_superdh_offer", {40LL, 0LL}));
    EXPECT_EQ(rows[3].name, test::english("Config_captainPieceData_1_2104"));
    const auto before = test::serverState(run.control);
    const auto piecesBefore = test::heldStack(before, "/gear/captainPieces/captainpiecelist", 2101);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    const std::string told = test::english("panel_DHtrade_wind_3", {test::english("Config_captainPieceData_1_2101")}) + " X 5";
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(told); }, 10)) << told;
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] {
        return test::textBelow(p->layout.get(), "txt_info") == test::english("panel_activity_superdh_points", {160LL});
    }, 10)) << "the points the exchange left";
    EXPECT_EQ(p->rows()[0].state, test::english("panel_activity_superdh_offer", {40LL, 1LL}));
    const auto after = test::serverState(run.control);
    EXPECT_EQ(test::heldStack(after, "/gear/captainPieces/captainpiecelist", 2101), piecesBefore + 5);
    EXPECT_EQ(after["welfare"]["captainPoints"], 160);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !SuperDHPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

TEST(EventBarSmallEventsE2e, TheTradeFleetEntryListsTheGoodsAndOneIsBoughtThenItsRewardClaimed) {
    SmallEventRun run({ActivityHjmyPanel::kEntry});
    auto& w = run.w;
    ASSERT_TRUE(test::pressBarEntry(w, ActivityHjmyPanel::kEntry));
    ASSERT_TRUE(w.runUntil([] { return ActivityHjmyPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityHjmyPanel::panel();
    ASSERT_EQ(p->shown().rows.size(), 3u);
    // The first goods read what they give and cost; bought, that is what the account gets.
    EXPECT_EQ(p->shown().rows[0].name, "Speed-up (1 h) x3");
    EXPECT_EQ(p->shown().rows[0].state, "10 gems");
    const auto before = test::serverState(run.control);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return TradeFleetState::instance().items.at(0).hasbuy(); }, 10)) << w.status();
    const auto after = test::serverState(run.control);
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") - 10);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 3);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); })) << "the bought row's reward is ready";
    ASSERT_TRUE(w.runUntil([] { return TradeFleetState::instance().items.at(0).specialstate() == 2; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityHjmyPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

TEST(EventBarSmallEventsE2e, TheOceanExplorationEntryOpensTheScreenAndTenExplorationsAreMade) {
    SmallEventRun run({64});
    auto& w = run.w;
    ASSERT_TRUE(test::pressBarEntry(w, 64));
    ASSERT_TRUE(w.runUntil([] { return OceanicTreasurePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = OceanicTreasurePanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return OceanExplorationState::instance().exploreCount == 10; }, 10)) << w.status();
    EXPECT_FALSE(OceanExplorationState::instance().lastDrops.empty());
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !OceanicTreasurePanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

TEST(EventBarSmallEventsE2e, TheOlympicsEntryOpensTheGamesAndAShotIsFired) {
    SmallEventRun run({93});
    auto& w = run.w;
    auto& control = run.control;
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    test::playerAtLevel(w, control, 70);
    ASSERT_TRUE(test::pressBarEntry(w, 93));
    ASSERT_TRUE(w.runUntil([] { return OlympicPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = OlympicPanel::panel();
    EXPECT_EQ(OlympicState::instance().coupon, 5);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return OlympicShootPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto shoot = OlympicShootPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return shoot->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([&control] { return test::received(control, "DceOlympicOp").size() == 3u; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*shoot, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !OlympicShootPanel::isOpen(); }, 5)) << w.status();

    // The shop's second row reads its goods and price; exchanged, the goods
    // join the account and a coupon goes.
    ASSERT_GE(p->shown().rows.size(), 2u);
    EXPECT_EQ(p->shown().rows[1].name, "Repair Kit x1");
    EXPECT_EQ(p->shown().rows[1].state, "1 coupons, bought 0/1 today");
    const long long kits = devserver::world::bagHeld(test::serverState(control), 1010);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Exchanged."); }, 10)) << w.status();
    EXPECT_EQ(devserver::world::bagHeld(test::serverState(control), 1010), kits + 1);
    EXPECT_TRUE(w.runUntil([] { return OlympicState::instance().coupon == 4; }, 5));
    EXPECT_TRUE(w.runUntil([&] { return p->shown().rows[1].state == "1 coupons, bought 1/1 today"; }, 5))
        << p->shown().rows[1].state;
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !OlympicPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The world of every event lists these events on the bar beside the rest,
// so they open in ./run with every event on; hero paean is opened from it.
TEST(EventBarSmallEventsE2e, TheWorldOfEveryEventListsTheseEventsOnTheBar) {
    SmallEventRun run(SmallEventRun::EveryEvent{});
    auto& w = run.w;
    auto& control = run.control;
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    test::playerAtLevel(w, control, 70);
    ASSERT_TRUE(test::pressBarEntry(w, 71));
    ASSERT_TRUE(w.runUntil([] { return ActivityYXZGPanel::isOpen(); }, 10)) << w.status();
    const auto& listed = BaseUIState::instance().limitOpenList;
    for (int id : {25, 30, 32, 38, 64, 68, 71, 88, 93, 123})
        EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << "entry " << id;
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
