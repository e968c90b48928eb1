// The activity switches of the account, end to end against the devserver: a
// schedule set through /control/state reaches the client's activity models in
// the login burst; the shop-discount activity lights the home port's shop red
// dot, the server-open time gives the days open, and the tips light their
// activity dots. A reconnect keeps the activity state until the new burst
// rewrites what it names. No loading frame or touch lock is left up.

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
    ASSERT_TRUE(world.runUntil([&] { return !test::received(control, "DceActivityData").empty(); }, 10))
        << "the first recharge's data is asked for inside its window";

    // The connection drops; the account's new burst switches the shop
    // discount off, names no grouped row and no wheel dot. The flags and dots
    // live for the process: 53, which no new list names, stays open, the
    // switched-off discount and the dot its tips leave out go out, and the
    // first recharge's once-a-run request is not sent again.
    state["switches"]["rows"] = nlohmann::json::array({{{"id", 41}}, {{"id", 35}, {"enable", false}}});
    state["switches"]["grouped"] = nlohmann::json::array();
    state["switches"]["functips"] = nlohmann::json::object();
    ASSERT_TRUE(control.Post("/control/state?uid=10001", state.dump(), "application/json"));
    ASSERT_TRUE(control.Get("/control/reset"));
    ASSERT_TRUE(control.Get("/control/drop"));
    // The new burst's rows may come a few frames after its request: the wait
    // lasts until the discount is off, or fails.
    ASSERT_TRUE(world.runUntil(
        [&] {
            return !test::received(control, "DceUserData").empty() && !flags.isOpen(35) && settledHere();
        },
        30))
        << world.status();
    EXPECT_TRUE(flags.isOpen(41));
    EXPECT_TRUE(flags.isOpen(53)) << "a model no new list names keeps its flag";
    EXPECT_FALSE(ActivityRedDots::instance().getTipList(14)) << "the new tips leave the wheel out";
    home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->find("bottomLeft", "shop_flag")->isVisible());
    // The main tick that would send it runs each second: two seconds of the
    // server's clock after the burst give it its chances.
    const long long burst = ServerClock::instance().getOldServerTime();
    ASSERT_TRUE(world.runUntil([&] { return ServerClock::instance().getOldServerTime() >= burst + 2; }, 10));
    EXPECT_TRUE(test::received(control, "DceActivityData").empty()) << "the first recharge's request goes out once a run";
    // The first connection's note does not come back over the home port.
    EXPECT_EQ(SceneSystem::instance().layer("scene")->getChildByName("placeholder"), nullptr);
    EXPECT_TRUE(test::settled());
}

TEST(ActivityModelE2e, TheAccountsScheduleOpensItsActivitiesAtTheHomePort) { scheduleRun(false); }

TEST(ActivityModelE2e, AfterAReconnectTheActivityStateLastsUntilTheNewBurstRewritesIt) { scheduleRun(true); }
