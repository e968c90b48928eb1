// The login button's road: the requests of the own road with their keys in
// order, the role-list replies, the hand-over, and the error toasts.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/WebExchange.h"
#include "app/models/flags/ModelFlags.h"
#include "platform/Log.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;

// Follows one login from the button to the game connection, with a stored region but no stored
// account. The reply's open id, its connection data and the region are then checked in storage and
// in IODefines.
TEST(LoginRoad, FirstLoginOnAFreshDeviceRecordsTheVisitorAndHandsOver) {
    LoginFixture f;
    // The recommended server, as the start request stored it.
    f.store().setStringForKey(LoginSystem::REGION, "5");
    LoadingFrame::instance().LoadingFrame_Show();
    f.login().LoginRequest();
    // Stops the test here if the count is wrong, as the next lines index into sent.
    ASSERT_EQ(f.sent.size(), 2u);
    EXPECT_EQ(f.sent[0].path, "loss");  // the install funnel's "clickLogin" comes first
    EXPECT_EQ(valueOf(f.sent[0], "step"), "clickLogin");
    // The beacon is recorded in sent but never queued, so the oldest waiting request is already
    // the login.
    const SentRequest& r = f.pending();
    EXPECT_EQ(r.path, "login");
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"region", "uniqueCode", "deviceType", "channel", "origin"}));
    EXPECT_EQ(valueOf(r, "region"), "5");
    EXPECT_EQ(valueOf(r, "uniqueCode"), f.login().getUniqueCode());
    EXPECT_EQ(valueOf(r, "deviceType"), "unknown");
    EXPECT_EQ(valueOf(r, "channel"), "1");
    // The 7 is what the fixture puts into StartupGlobals::active.
    EXPECT_EQ(valueOf(r, "origin"), "7");

    json one = role("20001", "3", "v0123456789");
    // The helper writes 0 here; this record is marked as new, and the region checks below differ
    // from those of a role picked from several.
    one["isnew"] = 1;
    f.answerRoles(json::array({one}));

    EXPECT_EQ(f.stored(LoginSystem::OPENID), "v0123456789");
    EXPECT_EQ(f.stored(LoginSystem::OPENID_VISITOR), "v0123456789");
    EXPECT_EQ(f.stored(LoginSystem::TOKEN_UNIQUE), "v0123456789");
    // The name ends in the first seven characters of the open id, "v012345" out of "v0123456789".
    EXPECT_EQ(f.stored(LoginSystem::ACCOUNT), "panel_login_mian_text_1v012345");
    EXPECT_EQ(f.stored(LoginSystem::UNIQUECODE), f.login().getUniqueCode());
    EXPECT_TRUE(f.login().checkVisitor());
    EXPECT_EQ(f.io().server_ip, "10.0.0.5");
    // The record holds the port as the text "8701", so this also covers its conversion to a
    // number.
    EXPECT_EQ(f.io().server_port, 8701);
    EXPECT_EQ(f.io().uid, "20001");
    // The models' copy of the id (the scripted battle tells the player's side by it).
    EXPECT_EQ(ModelFlags::instance().IODefines.uid, "20001");
    EXPECT_EQ(f.io().secret, "sec-20001");
    EXPECT_EQ(f.io().openid, "v0123456789");
    // The first login keeps the region it asked with (the role's "3" is not
    // taken) and remembers that server.
    EXPECT_EQ(f.io().region, "5");
    EXPECT_EQ(f.stored(LoginSystem::REGION), "5");
    EXPECT_EQ(f.login().recentServers().front().id, "5");
    // The connection is opened during the reply itself: no timer has been fired and no frame
    // stepped since.
    EXPECT_EQ(f.connections, 1);
    EXPECT_EQ(f.connectedIp, "10.0.0.5");
    EXPECT_EQ(f.connectedPort, 8701);
    // Exactly one timer with an interval of 0.1 may be set up by the hand-over; a second one would
    // lengthen this list.
    EXPECT_EQ(f.scheduled, std::vector<double>{0.1});
    EXPECT_EQ(SDKManager::instance().calls().back(), "RoleLogin");
    // The connection hides the frame when the auth state arrives.
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
}

// Runs one request for each row and checks its path, the exact order of its keys and the channel
// it reports. The order matters because the key lists are compared as vectors, so a key that
// merely moves fails the row.
TEST(LoginRoad, RequestsOfEachRoadCarryTheirKeysInOrder) {
    struct Case {
        const char* what;
        int channel;
        TargetPlatform platform;
        const char* storedOpenId;
        const char* storedChannel;
        int payChannel;
        const char* visitorImei;
        const char* path;
        std::vector<std::string> keys;
        // The channel sent can differ from the edition's own: edition 153 with account channel "1"
        // and pay channel 155 sends 154, and edition 150 sends 149, while edition 55 with account
        // channel "2" and pay channel 57 keeps 55.
        const char* channelSent;
    };
    const std::vector<std::string> firstKeys{"region", "uniqueCode", "deviceType", "channel", "origin"};
    // With a stored account the open id leads and the device's keys move to the end, unlike the
    // first login, where region leads.
    const std::vector<std::string> storedKeys{"openid", "region", "channel", "origin", "uniqueCode", "deviceType"};
    // The list is taken by value, so firstKeys itself stays unchanged for the other rows.
    auto with = [](std::vector<std::string> k, const char* extra) {
        k.push_back(extra);
        return k;
    };
    // The two rows with a visitor device id belong together: on channel 1 it turns the request
    // into "quick/createtag" with just two keys, while on channel 55 the ordinary login is sent in
    // spite of it.
    const Case cases[] = {
        {"first login", 1, TargetPlatform::Linux, "", "", 0, nullptr, "login", firstKeys, "1"},
        {"stored account", 1, TargetPlatform::Linux, "acc-9", "1", 0, nullptr, "login", storedKeys, "1"},
        {"visitor device id", 1, TargetPlatform::Linux, "", "", 0, "imei-77", "quick/createtag", {"channel", "imei"}, "1"},
        {"iOS adds its advertising id", 1, TargetPlatform::IPhone, "", "", 0, nullptr, "login", with(firstKeys, "idfa"), "1"},
        {"Facebook edition, own account, pay 155", 153, TargetPlatform::Linux, "acc-9", "1", 155, nullptr, "login",
         storedKeys, "154"},
        {"Facebook edition, Facebook account, pay 57", 55, TargetPlatform::Linux, "acc-9", "2", 57, nullptr, "login",
         storedKeys, "55"},
        {"Amazon edition, own account", 150, TargetPlatform::Linux, "acc-9", "1", 0, nullptr, "login", storedKeys, "149"},
        {"Facebook edition, first login: no visitor branch", 55, TargetPlatform::Linux, "", "", 57, "imei-77", "login",
         firstKeys, "55"},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.channel = c.channel;
        o.platform = c.platform;
        // Capturing the row by reference is fine because the fixture's constructor runs the seed
        // within the same pass of the loop.
        o.seed = [&](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID, c.storedOpenId);
            kv.setStringForKey(LoginSystem::CHANNEL_CUR, c.storedChannel);
            kv.setStringForKey(LoginSystem::UNIQUECODE, "u-1");
        };
        LoginFixture f(o);
        // The globals exist once the fixture has been built, and they must be set before
        // LoginRequest puts the request together.
        StartupGlobals::instance().PAY_CHANNEL = c.payChannel;
        // The advertising id is set for each row, yet the iPhone row alone expects the key, so
        // this also shows that other platforms leave it out.
        StartupGlobals::instance().IDFA = "idfa-1";
        if (c.visitorImei) StartupGlobals::instance().VISITOR_IMEI = c.visitorImei;
        f.login().LoginRequest();
        const SentRequest& r = f.pending();
        EXPECT_EQ(r.path, c.path) << c.what;
        EXPECT_EQ(keysOf(r), c.keys) << c.what;
        EXPECT_EQ(valueOf(r, "channel"), c.channelSent) << c.what;
    }
}

// The stored id holds the characters that would tear a query apart. Sent raw, "a&b=c d#e" would be
// read as a second pair named b and be cut off at the #.
TEST(LoginRoad, QueryValuesArePercentEncoded) {
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) {
        kv.setStringForKey(LoginSystem::OPENID, "a&b=c d#e");
        kv.setStringForKey(LoginSystem::UNIQUECODE, "u+1");
    };
    LoginFixture f(o);
    f.login().LoginRequest();
    const SentRequest& r = f.pending();
    // The space has to arrive as %20, and the & at the end of the searched text shows that another
    // pair follows the whole value. The raw url is searched because the parsed query is already
    // decoded.
    EXPECT_NE(r.url.find("openid=a%26b%3Dc%20d%23e&"), std::string::npos) << r.url;
    // A raw plus sign is read as a space by form decoders, so it has to be sent as %2B.
    EXPECT_NE(r.url.find("uniqueCode=u%2B1"), std::string::npos) << r.url;
    // Decoding gives back the exact id, so nothing was lost or encoded twice.
    EXPECT_EQ(valueOf(r, "openid"), "a&b=c d#e");
}

// Two kinds of failure are covered: errorCode is the transport's result, while a code inside the
// body is the service's own refusal. Each must show its text, hide the loading frame and leave
// storage and connection untouched.
TEST(LoginRoad, RefusedLoginsShowTheirTextAndStoreNothing) {
    struct Case {
        const char* what;
        int errorCode;
        std::string body;
        const char* toast;
        // True for the transport error alone: there the login screen is expected to be built anew,
        // while the other refusals leave the scene as it was.
        bool rebuild;
    };
    // The number in a text's name is not always the code: 5 shows the text ending in 10, and 10
    // shows the one ending in 11. Replies that cannot be used, such as a role list holding the
    // number 5, share "login_txt_error_3".
    const Case cases[] = {
        {"transport error", 7, "", "login_txt_error", true},
        {"not JSON", 0, "<html>", "login_txt_error_3", false},
        {"JSON without code", 0, R"({"content":[]})", "login_txt_error_3", false},
        {"success without roles", 0, R"({"code":0,"content":[]})", "login_txt_error_3", false},
        {"success with a role that is no record", 0, R"({"code":0,"content":[5]})", "login_txt_error_3", false},
        {"code 1", 0, R"({"code":1})", "login_txt_web_error_1", false},
        {"code 2", 0, R"({"code":2})", "login_txt_web_error_2", false},
        {"code 3", 0, R"({"code":3})", "login_txt_web_error_3", false},
        {"code 5", 0, R"({"code":5})", "login_txt_web_error_10", false},
        {"code 9 (banned)", 0, R"({"code":9})", "login_txt_web_error_9", false},
        {"code 10", 0, R"({"code":10})", "login_txt_web_error_11", false},
        {"code 16", 0, R"({"code":16})", "login_txt_web_error_16", false},
    };
    for (const auto& c : cases) {
        LoginFixture f;
        // The scene starts without a login screen, so finding one after the answer proves that the
        // failed login built it.
        f.showLoginScene(false);
        LoadingFrame::instance().LoadingFrame_Show();
        f.login().LoginRequest();
        f.answer(c.errorCode, c.body);
        EXPECT_EQ(f.lastToast(), c.toast) << c.what;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.what;
        EXPECT_EQ(LoginUI::getInstance() != nullptr, c.rebuild) << c.what << ": the login screen is built again";
        EXPECT_EQ(f.stored(LoginSystem::OPENID), "") << c.what;
        EXPECT_EQ(f.connections, 0) << c.what;
        EXPECT_FALSE(f.login().handedOver()) << c.what;
    }
}

// With more than one role the login has to stop halfway: nothing is stored and no connection is
// opened until the player picks. The same reply is given on three roads to show that they share
// this step.
TEST(LoginRoad, SeveralRolesOpenTheRoleChoiceAndThePickedRoleLogsIn) {
    for (int channel : {1, 10, 12}) {  // own road, PP and UC alike
        LoginFixture::Options o;
        o.channel = channel;
        LoginFixture f(o);
        LoadingFrame::instance().LoadingFrame_Show();
        if (channel == 1) f.login().LoginRequest();
        if (channel == 10) f.login().LoginRequestForPP("pp-token");
        if (channel == 12) f.login().LoginRequestForUC("uc-token");
        // The two records differ in uid and region, so the checks after the pick can tell which
        // one was used.
        f.answerRoles(json::array({role("1", "3"), role("2", "4")}));
        EXPECT_EQ(f.offeredRoles().size(), 2u) << channel;
        EXPECT_EQ(f.stored(LoginSystem::OPENID), "") << channel;
        EXPECT_EQ(f.connections, 0) << channel;
        // The frame leaves the choice to the player, and comes back with it.
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << channel;

        // The panel is used on the next line, so a missing one has to end the test here.
        ASSERT_NE(LoginChoosePanel::panel(), nullptr) << channel;
        // Index 1 is the role with uid "2" and region "4". Picking the second shows that the
        // choice counts and not simply the first record.
        LoginChoosePanel::panel()->choose(f.offeredRoles()[1]);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << channel;
        EXPECT_EQ(f.io().uid, "2") << channel;
        // Here the region of the picked role is taken over, while the first-login test above keeps
        // the region it asked with.
        EXPECT_EQ(f.io().region, "4") << channel;
        EXPECT_EQ(f.stored(LoginSystem::OPENID), "acc-1") << channel;
        EXPECT_EQ(f.stored(LoginSystem::REGION), "4") << channel;
        EXPECT_EQ(f.connections, 1) << channel;
    }
}

// Once a connection is handed over, late replies must not change its data: swapping uid or secret
// under a running connection would leave the two out of step.
TEST(LoginRoad, AReplyAfterTheHandOverLeavesTheRunningConnectionAlone) {
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::OPENID, "acc-1"); };
    LoginFixture f(o);
    f.login().LoginRequest();
    // Both presses send a request, so two are waiting, and answer serves the older one first.
    f.login().LoginRequest();  // a second press before the first reply
    f.answerRoles(json::array({role("100", "3")}));
    ASSERT_TRUE(f.login().handedOver());
    // The frame is shown again on purpose, so that finding it hidden below proves that the ignored
    // reply still clears it.
    LoadingFrame::instance().LoadingFrame_Show();
    // Uid, region and account all differ from the first role, so any value taken from this reply
    // would show in the checks.
    f.answerRoles(json::array({role("200", "5", "acc-2")}));
    EXPECT_EQ(f.io().uid, "100");
    EXPECT_EQ(f.io().secret, "sec-100");
    EXPECT_EQ(f.io().region, "3");
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "acc-1");
    EXPECT_EQ(f.connections, 1);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // A role picked later is ignored the same way.
    f.login().HefuFunction(role("300", "6"));
    EXPECT_EQ(f.io().uid, "100");
}

// A repeated GameLogin must do nothing: one connection, one timer and one report to the SDK.
TEST(LoginRoad, HandOverHappensOncePerProcess) {
    LoginFixture f;
    // GameLogin is called directly, without a role reply that would fill in the server, so address
    // and port are set by hand.
    f.io().server_ip = "127.0.0.1";
    f.io().server_port = 9000;
    f.login().GameLogin();
    f.login().GameLogin();
    EXPECT_EQ(f.connections, 1);
    EXPECT_EQ(f.scheduled.size(), 1u);
    // The whole call record is counted, as looking at the last entry would not reveal a second
    // report.
    EXPECT_EQ(std::count(SDKManager::instance().calls().begin(), SDKManager::instance().calls().end(), "RoleLogin"), 1);
}

// Gathers each log line of three logins and searches them for the values that went through: ids,
// the device code, role secrets, the password and the web address.
TEST(LoginRoad, NoIdTokenOrSecretReachesTheLog) {
    std::vector<std::string> lines;
    // The sink is installed before the fixture is built, so lines written during its construction
    // are searched too. The vector is declared first and therefore outlives the sink that writes
    // to it.
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) {
        kv.setStringForKey(LoginSystem::OPENID, "acc-secret-id");
        kv.setStringForKey(LoginSystem::UNIQUECODE, "unique-secret");
    };
    LoginFixture f(o);
    f.login().LoginRequest();
    f.answerRoles(json::array({role("100", "3", "acc-secret-id")}));
    // This login comes after the hand-over, so its reply is one that gets ignored; the secret
    // "sec-101" must stay out of the log on that path as well.
    f.login().LoginRequest();
    f.answerRoles(json::array({role("101", "3", "acc-secret-id")}));
    f.login().AccountPasswordLoginRequest("captain", "Passw0rd");
    // The content is a single object here, not a list of roles as in the replies above.
    f.answer(0, R"({"code":0,"content":{"openid":"acc-secret-id"}})");
    for (const auto& line : lines) {
        for (const char* secret : {"acc-secret-id", "unique-secret", "sec-100", "sec-101", "Passw0rd", "web.test"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// When the channel's SDK cannot be started, the player must not be left behind a loading frame: it
// is hidden, a toast explains why, and no request waits for an answer.
TEST(LoginRoad, ChannelSdkThatCannotStartHidesTheFrameAndSaysSo) {
    // On the desktop every bridge call answers "not available".
    for (int channel : {10, 11, 12, 14, 16, 17, 20, 13, 230}) {
        LoginFixture::Options o;
        o.channel = channel;
        LoginFixture f(o);
        LoadingFrame::instance().LoadingFrame_Show();
        f.login().LoginRequest();
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << channel;
        EXPECT_EQ(f.lastToast(), "login_txt_errorSDK") << channel;
        // The check is on waiting requests and not on sent, where a start-up beacon may still be
        // recorded.
        EXPECT_TRUE(f.unanswered.empty()) << channel;
    }
}

// Each block has its own scope, so one fixture and its modules are gone before the next is built;
// the modules are reached through instance(), and two sets at once would get in each other's way.
TEST(LoginRoad, ChannelLoginsOfTheController) {
    // QQ: one character is the SDK's failure.
    {
        LoginFixture::Options o;
        o.channel = 11;
        o.bridge = [](platform::NativeBridge& b) {
            // The bridge is scripted to return "0" from the login method, an answer of one
            // character, in place of an open id.
            b.script(platform::NativeSide::Android, "com/morrowdale/games/keelhaven/TencentHelper", "login",
                     {{true, nullptr, ""}, std::string("0")});
        };
        LoginFixture f(o);
        f.showLoginScene();
        f.login().LoginRequest();
        // The failure is noticed before anything is sent to the web service.
        EXPECT_TRUE(f.unanswered.empty());
        // The toast comes with a delay, so 33 frames of 1/30 s are stepped, just past one second.
        f.run(1.1);
        EXPECT_EQ(f.lastToast(), "login_txt_errorSDK") << "a second later the player is told";
        EXPECT_NE(lastCall("loginOut"), nullptr) << "and the SDK signs out";
    }
    // QQ: the open id is the token of the request; one role hands over.
    {
        LoginFixture::Options o;
        o.channel = 11;
        o.bridge = [](platform::NativeBridge& b) {
            b.script(platform::NativeSide::Android, "com/morrowdale/games/keelhaven/TencentHelper", "login",
                     {{true, nullptr, ""}, std::string("qq-open-id")});
        };
        LoginFixture f(o);
        f.login().LoginRequest();
        const SentRequest& r = f.pending();
        EXPECT_EQ(r.path, "platform/login");
        EXPECT_EQ(keysOf(r),
                  (std::vector<std::string>{"channel", "region", "deviceType", "pf_openid", "origin", "uniqueCode"}));
        // Checked before the reply is given: the id from the SDK is stored as soon as the request
        // goes out.
        EXPECT_EQ(f.stored(LoginSystem::TOKEN_UNIQUE), "qq-open-id");
        f.answerRoles(json::array({role("5", "2")}));
        // The account's id comes from the role record, whose default is "acc-1", and not from the
        // SDK's "qq-open-id".
        EXPECT_EQ(f.stored(LoginSystem::OPENID), "acc-1");
        EXPECT_EQ(f.connections, 1);
    }
    // UC: the token is stored before the request, the open id after it.
    {
        LoginFixture::Options o;
        o.channel = 12;
        LoginFixture f(o);
        f.login().LoginRequestForUC("uc-token");
        EXPECT_EQ(f.stored(LoginSystem::TOKEN_UNIQUE), "uc-token");
        EXPECT_EQ(f.pending().path, "platform/common/login");
        // Compared with PP below, UC also sends uniqueCode; in both lists the token comes last.
        EXPECT_EQ(keysOf(f.pending()),
                  (std::vector<std::string>{"channel", "region", "deviceType", "origin", "uniqueCode", "token"}));
        f.answerRoles(json::array({role("6", "2", "uc-open")}));
        // The reply's open id replaces the token that was stored under the same key before the
        // request.
        EXPECT_EQ(f.stored(LoginSystem::TOKEN_UNIQUE), "uc-open");
    }
    // PP stores nothing under the token key.
    {
        LoginFixture::Options o;
        o.channel = 10;
        LoginFixture f(o);
        f.login().LoginRequestForPP("pp-token");
        EXPECT_EQ(keysOf(f.pending()), (std::vector<std::string>{"channel", "region", "deviceType", "origin", "token"}));
        f.answerRoles(json::array({role("7", "2", "pp-open")}));
        EXPECT_EQ(f.stored(LoginSystem::TOKEN_UNIQUE), "");
        // The open id is still stored for PP, under the account key, so just the token key differs
        // from UC.
        EXPECT_EQ(f.stored(LoginSystem::OPENID), "pp-open");
    }
}

// Calls the toast function directly, without a request, to pin down its mapping. Codes 4, 8 and 99
// have no text of their own and fall back to the one ending in 10, and code 10 itself shows the
// one ending in 11.
TEST(LoginRoad, WebErrorToastOfEachCode) {
    LoginFixture f;
    const std::pair<long long, const char*> cases[] = {
        {1, "login_txt_web_error_1"},  {2, "login_txt_web_error_2"},  {3, "login_txt_web_error_3"},
        {4, "login_txt_web_error_10"}, {8, "login_txt_web_error_10"}, {9, "login_txt_web_error_9"},
        {10, "login_txt_web_error_11"}, {16, "login_txt_web_error_16"}, {99, "login_txt_web_error_10"},
    };
    for (const auto& [code, key] : cases) {
        CallWebErrorMessageShow(code);
        // All cases share one fixture, so the newest toast is compared; neighbours with the same
        // text, such as 4 and 8, could not be told apart by this check.
        EXPECT_EQ(f.lastToast(), key) << code;
    }
}
