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
#include "GameServer.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/home/BaseUI.h"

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

    // The claim is answered with its rewards, then the new data shows it claimed.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return gifts->claimButton(1); }));
    ASSERT_TRUE(w.runUntil([&gifts] { return gifts->shownGifts()[0].state == RechargeGiftRow::State::Claimed; }, 10))
        << w.status();
    EXPECT_EQ(test::received(control, "DceRechargeGiftGain").size(), 1u);
    EXPECT_EQ(gifts->shownGifts()[1].state, RechargeGiftRow::State::Ready);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // The points button opens the exchange; one exchange is taken.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*gifts, "points/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityRechargePointPanel::isOpen(); }, 5)) << w.status();
    auto points = ActivityRechargePointPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return points->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([&control] { return test::received(control, "DceRechargeGiftExchange").size() == 1u; }, 10))
        << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_TRUE(ActivityRechargePointPanel::isOpen()) << "the points that follow an exchange redraw the open screen";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*points, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRechargePointPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*gifts, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityRechargeGiftPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
