// The activity switches of the account, end to end against the devserver: a
// schedule set through /control/state reaches the client's activity models in
// the login burst; the shop-discount activity lights the home port's shop red
// dot, the server-open time gives the days open, and the tips light their
// activity dots. After a reconnect only the new burst counts. No loading
// frame or touch lock is left up.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/ServerClock.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

bool atHome() { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }

bool settledHere() {
    return LoadingFrame::instance().shown() == LoadingFrame::Kind::None && !LoadingFrame::instance().cloudUp() &&
           SceneSystem::instance().lockOwners().empty();
}

}  // namespace

// The schedule's login, and with `reconnect` the dropped connection's new burst.
static void scheduleRun(bool reconnect) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    auto state = devserver::standardWorld()["state"];
    const long long opened = 1700000000;
    state["switches"]["serverOpen"] = opened;
    state["switches"]["rows"].push_back({{"id", 35}});
    state["switches"]["rows"].push_back({{"id", 12}, {"enable", false}});
    state["switches"]["functips"] = {{"luckywheel", true}};
    ASSERT_TRUE(control.Post("/control/state?uid=10001", state.dump(), "application/json"));

    test::AppWorld world(true);
    world.settings(test::directConnect(server));
    world.packageTables();
    world.boot();
    ASSERT_TRUE(world.runUntil(atHome, 20)) << world.status();
    ASSERT_TRUE(world.runUntil(settledHere, 15)) << world.status();

    auto& flags = ActivityFlags::instance();
    EXPECT_TRUE(flags.isOpen(35));
    EXPECT_TRUE(flags.isOpen(41));
    EXPECT_TRUE(flags.isOpen(53));
    EXPECT_FALSE(flags.isOpen(12));
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    auto* shopDot = home->find("bottomLeft", "shop_flag");
    ASSERT_NE(shopDot, nullptr);
    EXPECT_TRUE(shopDot->isVisible()) << "the shop discount lights the shop's dot";

    const long long now = ServerClock::instance().getOldServerTime();
    EXPECT_EQ(ActivitySystem::instance().getServerStartRaw(), opened);
    EXPECT_EQ(ActivitySystem::instance().daysOpen(), (now - opened) / 86400);
    EXPECT_TRUE(ActivityRedDots::instance().getTipList(14));
    EXPECT_TRUE(test::settled());
    if (!reconnect) return;

    // The connection drops; the account's new burst names neither the shop
    // discount nor the wheel's dot, and nothing of the first login stays.
    state["switches"]["rows"] = nlohmann::json::array({{{"id", 41}}});
    state["switches"]["functips"] = nlohmann::json::object();
    ASSERT_TRUE(control.Post("/control/state?uid=10001", state.dump(), "application/json"));
    ASSERT_TRUE(control.Get("/control/reset"));
    ASSERT_TRUE(control.Get("/control/drop"));
    // The new login's list has arrived once 41, cleared at the login, is on
    // again and the shop discount of the first login is gone (the new burst's
    // rows may come a few frames after its request: the wait lasts until they
    // did, or fails).
    ASSERT_TRUE(world.runUntil(
        [&] {
            return !test::received(control, "DceUserData").empty() && flags.storedFlag(41) && !flags.isOpen(35) &&
                   settledHere();
        },
        30))
        << world.status();
    EXPECT_FALSE(flags.isOpen(35));
    EXPECT_FALSE(flags.isOpen(53));
    EXPECT_FALSE(ActivityRedDots::instance().getTipList(14));
    home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->find("bottomLeft", "shop_flag")->isVisible());
    // The first connection's note does not come back over the home port.
    EXPECT_EQ(SceneSystem::instance().layer("scene")->getChildByName("placeholder"), nullptr);
    EXPECT_TRUE(test::settled());
}

TEST(ActivityModelE2e, TheAccountsScheduleOpensItsActivitiesAtTheHomePort) { scheduleRun(false); }

TEST(ActivityModelE2e, AfterAReconnectOnlyTheNewBurstCounts) { scheduleRun(true); }
