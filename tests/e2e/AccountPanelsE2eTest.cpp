// The own account's panels end to end against the devserver, headless, on a
// US account edition (whose login screen opens the account panel on a fresh
// device): a forgotten password asked for by the account's mail, the
// password changed, and the account service keeping the new one: the old
// password is refused, the new one logs in. Passwords leave only substituted,
// in the form body.

#include <gtest/gtest.h>

#include <fstream>

#include <httplib.h>

#include "E2eKit.h"
#include "EnglishText.h"
#include "TempDir.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "app/client/KeelHaven.h"
#include "app/login/LoginSystem.h"
#include "app/login/screens/AccountPanels.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/shell/core/Channels.h"
#include "engine/EditBox.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using nlohmann::json;

namespace {

std::string worldFile(const test::TempDir& dir) {
    const json world{{"extends", "standard"},
                     {"merge",
                      {{"account",
                        {{"accounts", json::array({{{"openid", "acc-cap"},
                                                    {"account", "captain1"},
                                                    {"token", *LoginSystem::Encryption("secret1")},
                                                    {"mail", "captain@sea.org"},
                                                    {"roles", json::array()}}})}}}}}};
    const auto path = dir.path() / "world.json";
    std::ofstream(path) << world.dump();
    return path.string();
}

}  // namespace

TEST(AccountPanelsE2e, APasswordFoundAndChangedIsTheOneTheServiceKeeps) {
    test::TempDir dir;
    test::DevServerProcess server({"--quiet", "--world", worldFile(dir)});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    w.settings(json{{"platform",
                     {{"web", server.baseUrl() + "/"},
                      {"downloadUrl", server.url("/cdn/")},
                      {"channel", Channels::FACEBOOK_SERVER_USA}}},
                    {"update", {{"platform", ""}}},
                    {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return PasswordLoginPanel::isOpen(); }, 15)) << w.status();
    auto row = [](const char* button) {
        return [button]() -> engine::Node* {
            auto p = PasswordLoginPanel::panel();
            return p ? test::at(*p, std::string(button) + "/btn_small") : nullptr;
        };
    };
    auto form = [&](auto panel, const std::vector<std::string>& texts) {
        ASSERT_TRUE(w.runUntil([&] { return panel() != nullptr; }, 5));
        for (std::size_t i = 0; i < texts.size(); ++i) test::typeInto(*panel()->fields.edits[i], texts[i]);
        ASSERT_TRUE(test::touchWhenReady(w, [&]() -> engine::Node* {
            auto p = panel();
            return p ? test::at(*p, "btn_ok") : nullptr;
        }));
    };

    ASSERT_TRUE(test::touchWhenReady(w, row("btn_find")));
    form([] { return FindPasswordPanel::panel(); }, {"captain1", "captain@sea.org"});
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Your password has been sent to your mail address."); }, 10));
    EXPECT_FALSE(FindPasswordPanel::isOpen());

    ASSERT_TRUE(test::touchWhenReady(w, row("btn_change")));
    form([] { return ChangePasswordPanel::panel(); }, {"captain1", "secret1", "secret2"});
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Your password has been changed."); }, 10));
    EXPECT_FALSE(ChangePasswordPanel::isOpen());

    // The service keeps the new password: the old one is refused, the new one logs in.
    auto logIn = [&](const std::string& password) {
        auto p = PasswordLoginPanel::panel();
        ASSERT_NE(p, nullptr);
        test::typeInto(*p->account, "captain1");
        test::typeInto(*p->password, password);
        ASSERT_TRUE(test::touchWhenReady(w, [] () -> engine::Node* {
            auto panel = PasswordLoginPanel::panel();
            return panel ? test::at(*panel, "btn_login/btn_red") : nullptr;
        }));
    };
    logIn("secret1");
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("login_txt_web_error_3")); }, 10));
    EXPECT_TRUE(PasswordLoginPanel::isOpen());
    logIn("secret2");
    ASSERT_TRUE(w.runUntil([] { return !PasswordLoginPanel::isOpen(); }, 10));
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey(LoginSystem::OPENID), "acc-cap");

    // Every password went out substituted, in the form body, never in an address.
    auto got = control.Get("/test/web/requests");
    ASSERT_TRUE(got);
    const json requests = json::parse(got->body);
    int modified = 0;
    for (const auto& r : requests) {
        for (const auto& pair : r["query"])
            EXPECT_EQ(pair[1].get<std::string>().find("secret"), std::string::npos) << r.dump();
        if (r["path"] != "password/modify") continue;
        ++modified;
        EXPECT_EQ(r.value("form", json::array()), json({"oldPassword", "newPassword"})) << r.dump();
    }
    EXPECT_EQ(modified, 1);
}
