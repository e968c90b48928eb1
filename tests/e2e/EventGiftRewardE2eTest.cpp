// The month card and the exchange end to end against the devserver's
// standard world, headless, from the home port by real taps: an account with
// a running card sees the month-card button; it opens the card's screen,
// whose claim takes today's gems and leaves nothing more to take; the
// exchange button opens the material exchange with the table's offers;
// nothing is left waiting: no loading frame, no touch lock.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

// The client logged in and settled at the home port.
bool bootAtHome(test::AppWorld& world, test::DevServerProcess& server) {
    world.settings(test::directConnect(server));
    world.packageTables();
    world.boot();
    return world.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20) &&
           world.runUntil([] { return test::settled(); }, 15);
}

}  // namespace

TEST(EventGiftRewardE2e, TheMonthCardButtonOpensTheCardAndTodaysGemsAreTaken) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    auto state = devserver::standardWorld()["state"];
    state["player"]["monthcardcheck"] = 1;
    state["player"]["monthcardid"] = 1;
    state["player"]["monthcarddate"] = 12;
    state["player"]["monthcardreceived"] = false;
    ASSERT_TRUE(control.Post("/control/state?uid=10001", state.dump(), "application/json"));

    test::AppWorld world(true);
    ASSERT_TRUE(bootAtHome(world, server)) << world.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::pressWhenReady(world, [&] {
        return home->find("topRight", "btn_month/btn");
    })) << "the month-card button is shown";
    ASSERT_TRUE(world.runUntil([] { return MonthCardPanel::isOpen(); }, 5)) << world.status();
    auto card = MonthCardPanel::panel();
    ASSERT_FALSE(card->shown().actions.empty()) << "today's gems are offered";
    ASSERT_TRUE(test::pressWhenReady(world, [&] { return card->actionButton(1); }));
    ASSERT_TRUE(world.runUntil([&card] { return card->shown().actions.empty(); }, 10)) << world.status();
    EXPECT_EQ(test::received(control, "DceMonthCard").size(), 1u);
    EXPECT_TRUE(world.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(world, [&] { return test::at(*card, "btn_close"); }));
    ASSERT_TRUE(world.runUntil([] { return !MonthCardPanel::isOpen(); }, 5));
    EXPECT_TRUE(world.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventGiftRewardE2e, TheExchangeButtonOpensTheMaterialExchange) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::AppWorld world(true);
    ASSERT_TRUE(bootAtHome(world, server)) << world.status();
    test::playerAtLevel(world, control, 30);
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::pressWhenReady(world, [&] { return home->find("bottomRight", "bag_btn/btn_paper"); }));
    ASSERT_TRUE(world.runUntil([] { return NewDuiHuanPanel::isOpen(); }, 5)) << world.status();
    auto exchange = NewDuiHuanPanel::panel();
    EXPECT_FALSE(exchange->shown().rows.empty()) << "the table's offers";
    EXPECT_TRUE(world.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(world, [&] { return test::at(*exchange, "btn_close"); }));
    ASSERT_TRUE(world.runUntil([] { return !NewDuiHuanPanel::isOpen(); }, 5));
    EXPECT_TRUE(world.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
