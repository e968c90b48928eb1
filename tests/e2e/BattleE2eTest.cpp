// A campaign battle end to end against the devserver, headless: a fresh
// device logs in and reaches the home port, the stage's battle start is
// answered with the fight of the account's line-up against the stage's
// fleet, the scene replays it at the highest speed and the win screen shows
// its stars and the stage's drop.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/client/KeelHaven.h"
#include "app/battle/BattleSystem.h"
#include "app/login/LoginSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/battle/BattleScene.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using nlohmann::json;


TEST(BattleE2e, AStageBattleFromTheHomePortPlaysToItsWinScreen) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld world(true);
    world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                        {"update", {{"platform", ""}}},
                        {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
    world.packageTables();
    world.boot();
    ASSERT_TRUE(world.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10))
        << world.status();
    // The fresh device has its recommended server; the login button.
    ASSERT_TRUE(world.runUntil(
        [] { return platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGION) == "2"; }, 10));
    LoginSystem::instance().LoginRequest();
    ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene"); }, 20)) << world.status();

    BattleSystem::instance().sendMainBattleStart(110103);  // a won stage of the standard world with fights left
    ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BattleScene") && BattleScene::current() &&
                                           !BattleScene::current()->units.empty(); },
                               20))
        << json(Alerts::instance().toasts()).dump();
    BattleSystem::instance().setBattleSpeed(3);
    auto scene = BattleScene::current();
    // The standard line-up (Nagato, Kongo, Fubuki) against the stage's three NPC ships.
    EXPECT_EQ(scene->mine.size(), 3u);
    EXPECT_EQ(scene->enemy.size(), 3u);
    for (const char* ship : {"s-1001", "s-1002", "s-1003", "e1", "e2", "e3"}) EXPECT_EQ(scene->units.count(ship), 1u) << ship;
    ASSERT_TRUE(world.runUntil([] { return !battleover::openName().empty(); }, 60));
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel");
    EXPECT_TRUE(BattleSystem::instance().isStop);
    // The screen read the result when it opened (the battle's state is cleared after).
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->stars(), 3);
    EXPECT_TRUE(result->layout->findPath("result/drop_1")->isVisible()) << "the stage row's item";
    EXPECT_FALSE(result->layout->findPath("result/drop_2")->isVisible());
    EXPECT_TRUE(test::settled());
}
