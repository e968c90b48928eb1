// The recharge gift end to end against the devserver's standard world,
// headless, from the home port by real taps: the activity bar's entry 59
// opens the gift screen with the products' recharges; the first ready gift
// is claimed and comes back claimed; the points button opens the points
// exchange, whose exchange the server takes and whose points follow; both
// screens close and nothing is left waiting.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/home/BaseUI.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;

TEST(EventRechargeGiftE2e, TheBarEntryOpensTheGiftsAClaimComesBackAndThePointsExchange) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::openSwitches(control, {59});
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(test::pressBarEntry(w, 59));
    ASSERT_TRUE(w.runUntil([] { return ActivityRechargeGiftPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto gifts = ActivityRechargeGiftPanel::panel();
    ASSERT_FALSE(gifts->shownGifts().empty());
    ASSERT_EQ(gifts->shownGifts()[0].state, RechargeGiftRow::State::Ready) << "the world counts two recharges of product 2";

    // The first gift's cells read its row's gift: 20000 gold and two 1-hour speed-ups.
    auto* row = gifts->claimButton(1) ? gifts->claimButton(1)->getParent() : nullptr;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(test::textBelow(row, "item1/name_label"), "Gold");
    EXPECT_EQ(test::textBelow(row, "item1/red_tips/txt_num"), "20000");
    EXPECT_EQ(test::textBelow(row, "item2/name_label"), "Speed-up (1 h)");
    EXPECT_EQ(test::textBelow(row, "item2/red_tips/txt_num"), "2");
    const auto before = test::serverState(control);

    // The claim is answered with its rewards, then the new data shows it claimed.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return gifts->claimButton(1); }));
    ASSERT_TRUE(w.runUntil([&gifts] { return gifts->shownGifts()[0].state == RechargeGiftRow::State::Claimed; }, 10))
        << w.status();
    EXPECT_EQ(test::received(control, "DceRechargeGiftGain").size(), 1u);
    const auto after = test::serverState(control);
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 20000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 2);
    EXPECT_EQ(gifts->shownGifts()[1].state, RechargeGiftRow::State::Ready);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // The points button opens the exchange; one exchange is taken.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*gifts, "points/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityRechargePointPanel::isOpen(); }, 5)) << w.status();
    auto points = ActivityRechargePointPanel::panel();
    // Its first goods read their name and price (three speed-ups for 50
    // points); exchanged, that is what the account gets.
    ASSERT_FALSE(points->rows().empty());
    EXPECT_EQ(points->rows()[0].name, test::english("Config_RechargeGiftExchange_5_1"));
    EXPECT_EQ(points->rows()[0].state.substr(0, test::english("panel_activity_recharge_point_cost", {50LL}).size()),
              test::english("panel_activity_recharge_point_cost", {50LL}));
    const auto held = test::serverState(control);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return points->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([&control] { return test::received(control, "DceRechargeGiftExchange").size() == 1u; }, 10))
        << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    const auto exchanged = test::serverState(control);
    EXPECT_EQ(devserver::world::bagHeld(exchanged, 1004), devserver::world::bagHeld(held, 1004) + 3);
    EXPECT_EQ(exchanged["welfare"]["giftPoints"], 200 - 50);
    EXPECT_TRUE(ActivityRechargePointPanel::isOpen()) << "the points that follow an exchange redraw the open screen";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*points, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRechargePointPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*gifts, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRechargeGiftPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
