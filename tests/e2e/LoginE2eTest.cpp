// The login road end to end against the devserver, headless: the start opens
// the login scene, a fresh device gets the recommended server, the login
// button logs in as a visitor, the hand-over connects with the role's user
// id and secret, and the login burst ends in the home port. Every refused login shows its
// text.

#include <gtest/gtest.h>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/client/KeelHaven.h"
#include "app/login/LoginSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/connection/IODefines.h"
#include "app/base/SceneSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/core/Channels.h"
#include "app/login/LoginUI.h"
#include "app/kit/AlertFrame.h"
#include "platform/NativeBridge.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using nlohmann::json;

namespace {

struct LoginRun {
    explicit LoginRun(int channel = 1)
        : server({"--quiet"}),
          world(true),
          control("127.0.0.1", server.port()) {
        // No development user id and no direct connection: the login scene.
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")},
                                          {"channel", channel}}},
                            {"update", {{"platform", ""}}},
                            {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
        world.boot();
    }
    std::string stored(const char* key) { return platform::KeyValueStore::instance().getStringForKey(key); }
    json get(const std::string& path) {
        auto r = control.Get(path);
        return r ? json::parse(r->body, nullptr, false) : json();
    }
    void chooseWeb(const json& body) { control.Post("/test/web/error", body.dump(), "application/json"); }
    std::string lastToast() {
        const auto& t = Alerts::instance().toasts();
        return t.empty() ? std::string{} : t.back();
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

TEST(LoginE2e, AFreshDeviceLogsInAsAVisitorAndReachesTheHomePort) {
    LoginRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) << w.status();
    EXPECT_EQ(KeelHaven::instance().road(), KeelHaven::Road::LoginScene);
    // The new device asked for the recommended server.
    ASSERT_TRUE(w.runUntil([&] { return run.stored(LoginSystem::REGION) == "2"; }, 10));
    EXPECT_EQ(run.stored(LoginSystem::REGIONNAME), "Atlantic");

    LoginSystem::instance().LoginRequest();  // the login button
    ASSERT_TRUE(w.runUntil([] { return LoginSystem::instance().handedOver(); }, 10)) << json(Alerts::instance().toasts()).dump();
    EXPECT_EQ(IODefines::instance().uid, "30001");
    EXPECT_EQ(IODefines::instance().region, "2") << "a first login keeps the server it asked with";
    EXPECT_FALSE(run.stored(LoginSystem::OPENID_VISITOR).empty());
    EXPECT_TRUE(LoginSystem::instance().checkVisitor());
    EXPECT_EQ(LoginSystem::instance().recentServers().front().id, "2");

    // The login hub takes the player into the home port.
    ASSERT_TRUE(w.runUntil(
        [] {
            auto& scenes = SceneSystem::instance();
            return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
        },
        15))
        << w.status();
    EXPECT_EQ(PlayerOptData::instance().getName(), "Commander");
    // The home port remembers the role's face and name for its server.
    EXPECT_EQ(run.stored("RegionRoleName_2_Key"), "Commander");
    EXPECT_EQ(run.stored("RegionRoleHead_2_Key"), std::to_string(PlayerOptData::instance().getHead()) + ".png");
    json events = run.get("/control/events");
    bool authed = false;
    for (const auto& e : events) authed = authed || e.get<std::string>().find("uid=30001") != std::string::npos;
    EXPECT_TRUE(authed) << events.dump();

    // The web side saw the region request, the login and, after the key
    // exchange, the silent server-list refresh, in order.
    json requests;
    std::vector<std::string> paths;
    ASSERT_TRUE(w.runUntil(
        [&] {
            requests = run.get("/test/web/requests");
            paths.clear();
            for (const auto& r : requests) paths.push_back(r["path"].get<std::string>());
            return paths.size() >= 3;
        },
        10));
    EXPECT_EQ(paths, (std::vector<std::string>{"region/get", "login", "region/find"}));
    EXPECT_TRUE(w.runUntil([] { return LoginSystem::instance().serveList.size() == 2; }, 10));
    // The first login carries no secret: its pairs stand in the address, in order.
    std::vector<std::string> keys;
    for (const auto& pair : requests[1]["query"]) keys.push_back(pair[0].get<std::string>());
    EXPECT_EQ(keys, (std::vector<std::string>{"region", "uniqueCode", "deviceType", "channel", "origin"}))
        << requests[1].dump();
    EXPECT_FALSE(requests[1].contains("form")) << requests[1].dump();
}

TEST(LoginE2e, ThePlayerPressesStartOnTheLoginScreenAndReachesTheHomePort) {
    LoginRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) << w.status();
    ASSERT_FALSE(LoginSystem::instance().autoLogin);
    // The screen shows the recommended server once the account service named it.
    std::string serverLine;
    ASSERT_TRUE(w.runUntil(
        [&] {
            auto* screen = LoginUI::getInstance();
            auto* line = screen ? dynamic_cast<engine::Label*>(screen->find("btn_choose_server/txt_serve")) : nullptr;
            serverLine = line ? line->getString() : "";
            return serverLine.find("Atlantic") != std::string::npos;
        },
        10))
        << serverLine;
    EXPECT_EQ(serverLine.rfind("2", 0), 0u) << serverLine;
    EXPECT_FALSE(LoginSystem::instance().handedOver());

    // A touch on the start button, through the engine's touch input.
    engine::Node* start = LoginUI::getInstance()->find("btn_red/btn_red");
    ASSERT_NE(start, nullptr);
    const engine::Vec2 at =
        start->convertToWorldSpace({start->getContentSize().width / 2, start->getContentSize().height / 2});
    w.engine->touch().touchBegan(at);
    w.engine->touch().touchEnded(at);
    ASSERT_TRUE(w.runUntil(
        [] {
            auto& scenes = SceneSystem::instance();
            return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
        },
        15))
        << w.status() << json(Alerts::instance().toasts()).dump();
    EXPECT_EQ(IODefines::instance().region, "2");
    EXPECT_EQ(LoginUI::getInstance(), nullptr);  // the switch cleared the login screen
}

TEST(LoginE2e, AStoreChannelLogsInWithItsSdkResultThroughTheAccountService) {
    LoginRun run(Channels::MI_SERVER);
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return run.stored(LoginSystem::REGION) == "2"; }, 10));
    // The store's SDK answers the login with its user id and token.
    platform::NativeBridge::instance().script(platform::NativeSide::Android, "com/morrowdale/games/keelhaven/MIHelper",
                                              "login", {{true, nullptr, ""}, std::string("mi-user|mi-token")});
    LoginSystem::instance().pressLoginButton();
    ASSERT_TRUE(w.runUntil(
        [] {
            auto& scenes = SceneSystem::instance();
            return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
        },
        15))
        << w.status() << json(Alerts::instance().toasts()).dump();
    EXPECT_EQ(run.stored(LoginSystem::REGION), "2");
    EXPECT_FALSE(run.stored(LoginSystem::OPENID).empty());
    json requests = run.get("/test/web/requests");
    json login;
    for (const auto& r : requests)
        if (r["path"] == "platform/common/login") login = r;
    ASSERT_FALSE(login.is_null()) << requests.dump();
    // The channel's token goes in the form body, never in the address; the
    // other pairs stand in the address in their order.
    std::vector<std::string> keys;
    for (const auto& pair : login["query"]) keys.push_back(pair[0].get<std::string>());
    EXPECT_EQ(keys, (std::vector<std::string>{"channel", "region", "deviceType", "pf_openid", "origin", "uniqueCode"}))
        << login.dump();
    EXPECT_EQ(login.value("form", json::array()), json({"token"}));
}

TEST(LoginE2e, EachRefusedLoginShowsItsText) {
    LoginRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) << w.status();
    struct Case {
        json choice;
        std::string text;
    };
    const std::vector<Case> cases{
        {{{"code", 1}}, kh::test::english("login_txt_web_error_1")},
        {{{"code", 2}}, kh::test::english("login_txt_web_error_2")},
        {{{"code", 3}}, kh::test::english("login_txt_web_error_3")},
        {{{"code", 5}}, kh::test::english("login_txt_web_error_10", {std::string("5")})},
        {{{"code", 9}}, kh::test::english("login_txt_web_error_9")},
        {{{"code", 10}}, kh::test::english("login_txt_web_error_11")},
        {{{"code", 16}}, kh::test::english("login_txt_web_error_16")},
        {{{"case", "notjson"}}, kh::test::english("login_txt_error_3")},
        {{{"case", "empty"}}, kh::test::english("login_txt_error_3")},
        {{{"case", "status"}, {"status", 502}}, kh::test::english("login_txt_error", {std::string("502")})},
    };
    for (const auto& c : cases) {
        json choice = c.choice;
        choice["path"] = "login";
        choice["times"] = 1;
        run.chooseWeb(choice);
        std::size_t before = Alerts::instance().toasts().size();
        LoginSystem::instance().LoginRequest();
        ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toasts().size() > before; }, 10)) << choice.dump();
        EXPECT_EQ(run.lastToast(), c.text) << choice.dump();
        EXPECT_NE(c.text.rfind("login_txt", 0), 0u) << "no localised text for " << choice.dump();
        EXPECT_FALSE(LoginSystem::instance().handedOver());
    }

    // The game server refuses the auth of the role the web side gave.
    run.control.Post("/control/refuse?type=2&leftMin=30");
    LoginSystem::instance().LoginRequest();
    ASSERT_TRUE(w.runUntil([] { return Alerts::instance().dialogOpen(); }, 10));
    EXPECT_EQ(Alerts::instance().openRequest()->text, kh::test::english("system_alert_ban", {30LL}));
}

// A banned role: the Start of the login screen shows the ban; after its OK a
// second Start, which the closed connection cannot take any further, shows
// the ban again instead of nothing.
TEST(LoginE2e, AStartAfterABanShowsTheBanAgain) {
    LoginRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return LoginUI::getInstance() != nullptr && test::settled(); }, 10)) << w.status();
    run.control.Post("/control/refuse?type=2&leftMin=30");
    const std::string ban = test::english("system_alert_ban", {30LL});
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ASSERT_TRUE(test::pressWhenReady(w, [] {
            auto* screen = LoginUI::getInstance();
            return screen ? screen->find("btn_red/btn_red") : nullptr;
        }));
        ASSERT_TRUE(w.runUntil([] { return Alerts::instance().dialogOpen(); }, 10)) << w.status();
        EXPECT_EQ(Alerts::instance().openRequest()->text, ban);
        ASSERT_TRUE(test::pressWhenReady(w, [] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }))
            << "the ban's OK";
        ASSERT_TRUE(w.runUntil([] { return !Alerts::instance().dialogOpen() && test::settled(); }, 10)) << w.status();
    }
}
