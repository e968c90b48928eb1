// The whole client against the devserver on loopback, headless on the manual
// clock: version check, the desktop update road, GAME_START, the start's direct
// connection, auth, key exchange and the login burst; the server reads every
// request of the burst, in order and deciphered, and the login reply reaches
// the registry; on the standard world the login completes into the player
// model and the home port.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "FreshProcess.h"
#include "MessageIds.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/client/KeelHaven.h"
#include "app/client/startup.h"
#include "app/client/upgrade.h"
#include "app/connection/Transport.h"
#include "app/home/MainSystem.h"
#include "app/kit/KitEvents.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/home/BASE_ENTER.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Sprite.h"
#include "login.pb.h"
#include "TestPaths.h"

using namespace kh;
using nlohmann::json;

TEST(ClientE2e, DirectConnectLogsInAndSendsTheLoginBurstEnciphered) {
    test::DevServerProcess server(
        {"--quiet", "--world", std::string(kh::test::sourceDir()) + "/tests/app/requests/data/world.json"});
    ASSERT_GT(server.gamePort(), 0);
    test::AppWorld world(true);
    world.settings(test::directConnect(server));
    world.boot();

    ASSERT_TRUE(world.runUntil([] { return KeelHaven::instance().starts() == 1; }, 10)) << world.status();
    EXPECT_EQ(upgrade::instance().outcome(), upgrade::Outcome::Success);
    EXPECT_EQ(KeelHaven::instance().road(), KeelHaven::Road::DirectConnect);
    EXPECT_FALSE(SceneSystem::instance().loginSceneShown());
    httplib::Client control("127.0.0.1", server.port());
    auto versions = control.Get("/test/version/requests");
    ASSERT_TRUE(versions);
    EXPECT_EQ(json::parse(versions->body, nullptr, false).size(), 1u);
    EXPECT_FALSE(world.writableHas("version.txt"));  // the desktop road touches no file

    // The login reply lands in the registry's shared object and the player model.
    auto registry = ProtocolSlot::instance().pkgMap;
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(world.runUntil([&] { return registry->GetPkg<msg::DseUserData>().level() == 12; }, 10));
    EXPECT_EQ(registry->GetPkg<msg::DseUserData>().gold(), "123456789012");
    EXPECT_TRUE(Transport::instance().hasCipher());
    // The auth verdict set the player's clock through the connection's hooks.
    EXPECT_EQ(ServerClock::instance().getOldServerTime(), 1700000000);
    EXPECT_EQ(ServerClock::instance().getTimeZone(), 8);
    EXPECT_EQ(PlayerOptData::instance().getLevel(), 12);
    // The login hub takes the player into the home port.
    ASSERT_TRUE(world.runUntil(
        [] {
            auto& scenes = SceneSystem::instance();
            return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
        },
        10));

    const std::vector<std::string> burst{
        "DceEstablishKey",  "DceHeartbeat",      "DceUserData",      "DceMailList",
        "DceCaptainList",   "DceShipList",       "DceSoldierList",   "DceGuildMemberList",
        "DceGlobalGuildBattleData", "DceAchievementData", "DceChallengeTaskData", "DceDayDayOrange",
        "DceShopData",      "DceGuildBattleData", "DceGuildData",    "DceDailyConsume",  "DceSoulPieceList",
        "DcePartPieceList"};
    json received;
    ASSERT_TRUE(world.runUntil(
        [&] {
            auto r = control.Get("/control/received");
            received = r ? json::parse(r->body, nullptr, false) : json();
            return received.is_array() && received.size() >= burst.size();
        },
        10))
        << received.dump();
    std::vector<std::string> names;
    for (const auto& m : received) names.push_back(m["name"].get<std::string>());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(burst.size())), burst);
    for (std::size_t i = 0; i < received.size(); ++i) {
        EXPECT_TRUE(received[i]["ok"].get<bool>()) << received[i].dump();
        // Only the key request goes out before the cipher is keyed.
        EXPECT_EQ(received[i]["enciphered"].get<bool>(), i > 0) << received[i].dump();
    }
}

// The standard world of the local server: the login completes into the
// player model and the home port is entered.
TEST(ClientE2e, TheServersUserDataFillsThePlayerAndEntersTheHomePort) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld world(true);
    world.settings(test::directConnect(server));
    world.boot();
    ASSERT_NE(EventManager::find(), nullptr);
    int baseEnter = 0;
    Subscription listener;
    listen<EventDefines::BASE_ENTER>(listener, [&](const EventDefines::BASE_ENTER&) { ++baseEnter; });
    ASSERT_NE(startup::instance().screen(), nullptr);
    const auto* tipBox = dynamic_cast<engine::Sprite*>(startup::instance().screen()->layer()->getChildByName("tipBox"));
    ASSERT_NE(tipBox, nullptr);
    const std::weak_ptr<engine::SpriteFrame> tipFrame = tipBox->getSpriteFrame();
    ASSERT_FALSE(tipFrame.expired());
    ASSERT_TRUE(world.runUntil([&] { return baseEnter > 0; }, 15)) << world.status();
    EXPECT_EQ(baseEnter, 1);
    // The start-up's screen is not shown again: it and what only it showed go.
    EXPECT_TRUE(world.runUntil([] { return startup::instance().screen() == nullptr; }, 5));
    EXPECT_TRUE(tipFrame.expired());
    const auto& player = PlayerOptData::instance();
    EXPECT_EQ(player.getLevel(), 12);
    EXPECT_EQ(player.getName(), "Commander");
    EXPECT_EQ(player.getCash(), 880);
    EXPECT_EQ(player.getOil(), 95);
    EXPECT_EQ(player.getCamp(), 1);
    EXPECT_EQ(player.getRegDayCount(), 20);
    EXPECT_TRUE(MainSystem::instance().inited);
    EXPECT_TRUE(MainSystem::instance().started()) << "the main tick runs";
    EXPECT_TRUE(BasicWatcher::instance().isFirstOpen);
    EXPECT_TRUE(CanUseSystem::instance().getActivityUseFlag()) << "the red dots arrived with the login";
}

// At the home port the client has sent its login burst, heard the replies
// and drawn the port, yet built no type description of any protocol file
// (about 1.3 MiB kept for the whole run): requests go out, replies are
// capped and named, and the registry finds its objects by the generated
// tables alone. In a process of its own: the tests before it describe files
// on purpose.
TEST(ClientE2e, TheHomePortDescribesNoProtocolFile) {
    test::inFreshProcess([] {
        test::DevServerProcess server({"--quiet"});
        test::AppWorld world(true);
        world.settings(test::directConnect(server));
        world.boot();
        int baseEnter = 0;
        Subscription listener;
        listen<EventDefines::BASE_ENTER>(listener, [&](const EventDefines::BASE_ENTER&) { ++baseEnter; });
        ASSERT_TRUE(world.runUntil([&] { return baseEnter > 0; }, 15)) << world.status();
        for (int i = 0; i < 10; ++i) world.advance(0.5);
        ASSERT_GT(Transport::instance().messagesSent(), 10u);
        const auto* pool = google::protobuf::DescriptorPool::generated_pool();
        std::vector<std::string> described;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(kh::test::sourceDir()) + "/proto"))
            if (entry.path().extension() == ".proto" && pool->InternalIsFileLoaded(entry.path().filename().string()))
                described.push_back(entry.path().filename().string());
        EXPECT_EQ(described, std::vector<std::string>{});
    });
}

// The heap's free pages go back to the system once the home port has
// settled, and again after each time the panel stack empties (a screen
// closed); emptyings close together ask for one return, none before the
// home port.
TEST(ClientE2e, TheHeapGivesBackItsFreePagesAtTheHomePortAndAfterEachClosedScreen) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld world(true);
    world.settings(test::directConnect(server));
    world.boot();
    int trims = 0;
    startup::instance().trimHeap = [&] { ++trims; };
    int baseEnter = 0;
    Subscription listener;
    listen<EventDefines::BASE_ENTER>(listener, [&](const EventDefines::BASE_ENTER&) { ++baseEnter; });
    dispatchGameEvent(PanelStackEmptied{});
    ASSERT_TRUE(world.runUntil([&] { return baseEnter > 0; }, 15)) << world.status();
    const auto waitOut = [&] {
        for (double t = 0; t < startup::kTrimDelay + 1; t += 0.5) world.advance(0.5);
    };
    EXPECT_EQ(trims, 0) << "a screen closed before the home port gives nothing back";
    waitOut();
    EXPECT_EQ(trims, 1) << "the home port has settled";
    dispatchGameEvent(PanelStackEmptied{});
    world.advance(1);
    dispatchGameEvent(PanelStackEmptied{});
    EXPECT_EQ(trims, 1) << "a return waits its time";
    waitOut();
    EXPECT_EQ(trims, 2) << "two screens closed a second apart give one return";
    waitOut();
    EXPECT_EQ(trims, 2);
    dispatchGameEvent(PanelStackEmptied{});
    waitOut();
    EXPECT_EQ(trims, 3);
}
