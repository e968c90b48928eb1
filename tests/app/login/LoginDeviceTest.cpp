// Device model, unique code and new-device flag per platform; the developer
// paths; the SDK event facade's routing.

#include <gtest/gtest.h>

#include <regex>

#include "LoginFixture.h"
#include "platform/BuildSettings.h"

using namespace kh;
using namespace kh::test;
using platform::NativeSide;

namespace {
// The Java class in slash form. The scripted bridge replies below are registered under it.
const char* kMain = "com/morrowdale/games/keelhaven/Keelhaven";
// Accepts only random (version 4) UUIDs in lower case: the third group starts with 4 and the
// fourth with 8, 9, a or b. regex_match has to cover the whole text, so extra characters before or
// after fail.
bool isUuid(const std::string& s) {
    return std::regex_match(s, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}
}  // namespace

// Cleaning comes first and the cut second: spaces and the characters _ , & ? are removed, then at
// most 20 bytes are kept without splitting a UTF-8 character. 18 digits and a 3-byte character
// make 21 bytes, so the character goes and 18 bytes remain. With a 2-byte character the total is
// exactly 20 and all of it stays.
TEST(LoginDevice, ModelTextIsCleanedAndCutWholeCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Pixel 7 Pro", "Pixel7Pro"},
        {"A_B,C&D?E", "ABCDE"},
        {"SM G991 B_abcdefghijklmnop", "SMG991Babcdefghijklm"},  // 24 bytes less three, cut at 20
        {"123456789012345678\xE6\xB5\xB7", "123456789012345678"},  // the 3-byte character would be split
        {"1234567890123456789\xC3\xA9", "1234567890123456789"},
        {"123456789012345678\xC3\xA9", "123456789012345678\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoginSystem::cleanDeviceName(c.in), c.out) << c.in;
}

// The platform and the stored open id decide whether a device counts as new, and only a new device
// gets a unique code at this stage. A device that is not new keeps an empty code empty, and a code
// already stored is not replaced.
TEST(LoginDevice, IdentityPerPlatform) {
    struct Case {
        const char* what;
        TargetPlatform platform;
        const char* openid;
        const char* unique;
        bool newDevice;
        const char* model;
        const char* expectUnique;  // nullptr: a fresh UUID, stored at once
    };
    const Case cases[] = {
        {"Linux, nothing stored", TargetPlatform::Linux, "", "", true, "unknown", nullptr},
        {"Linux, logged in before", TargetPlatform::Linux, "acc", "u-1", false, "unknown", "u-1"},
        {"Linux, open id without code keeps it empty", TargetPlatform::Linux, "acc", "", false, "unknown", ""},
        {"Windows is always new", TargetPlatform::Windows, "acc", "u-1", true, "unknown", "u-1"},
        {"Windows, nothing stored", TargetPlatform::Windows, "", "", true, "unknown", nullptr},
        {"macOS is never new", TargetPlatform::Mac, "", "", false, "unknown", ""},
        {"Android takes the bridge's model and UUID", TargetPlatform::Android, "", "", true, "Pixel7", "native-uuid"},
        {"Android with a stored code", TargetPlatform::Android, "", "u-2", true, "Pixel7", "u-2"},
        {"iPhone with a stored open id", TargetPlatform::IPhone, "acc", "u-3", false, "unknown", "u-3"},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.platform = c.platform;
        o.seed = [&](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID, c.openid);
            kv.setStringForKey(LoginSystem::UNIQUECODE, c.unique);
        };
        // Scripted for every row, although only the Android rows should show the answers. The
        // other platforms still report "unknown", so they do not take the model from this bridge
        // call.
        o.bridge = [](platform::NativeBridge& b) {
            b.script(NativeSide::Android, kMain, "getDeviceName", {{true, "Pixel 7", ""}, std::nullopt});
            b.script(NativeSide::Android, kMain, "getUUID", {{true, "native-uuid", ""}, std::nullopt});
        };
        LoginFixture f(o);
        EXPECT_EQ(f.login().isNewDevice(), c.newDevice) << c.what;
        EXPECT_EQ(f.login().GetModel(), c.model) << c.what;
        if (c.expectUnique) {
            EXPECT_EQ(f.login().getUniqueCode(), c.expectUnique) << c.what;
        } else {
            EXPECT_TRUE(isUuid(f.login().getUniqueCode())) << c.what << ": " << f.login().getUniqueCode();
        }
        // Only codes made or fetched during start-up are compared with the store. The others were
        // seeded there, or are empty, and would not show that anything was written.
        if (!c.expectUnique || std::string(c.expectUnique) == "native-uuid") {
            EXPECT_EQ(f.stored(LoginSystem::UNIQUECODE), f.login().getUniqueCode()) << c.what;
        }
    }
}

// An open id without a code leaves the code empty at start. LoginRequest fills the gap, so the new
// code must be both in memory and in the store once it returns.
TEST(LoginDevice, AnEmptyCodeIsReplacedByAStoredUuidBeforeTheLogin) {
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::OPENID, "acc"); };
    std::string code;
    {
        LoginFixture f(o);
        EXPECT_EQ(f.login().getUniqueCode(), "");
        f.login().LoginRequest();
        code = f.login().getUniqueCode();
        EXPECT_TRUE(isUuid(code)) << code;
        EXPECT_EQ(f.stored(LoginSystem::UNIQUECODE), code);
    }
    // Two devices never share the fallback.
    LoginFixture g(o);
    g.login().LoginRequest();
    EXPECT_NE(g.login().getUniqueCode(), code);
}

// On channel 1 GameLogin may replace the account and server of the normal login. A forced login
// replaces address, port, uid and secret and outranks a test account. The test account replaces
// uid and secret, and the address only if its endpoint is configured. On channel 55 none of this
// applies, although everything is set.
TEST(LoginDevice, DeveloperPaths) {
    struct Case {
        const char* what;
        int channel;
        const char* testUid;
        const char* testChannel;
        bool force;
        const char* ip;
        int port;
        const char* uid;
        const char* secret;
    };
    const Case cases[] = {
        {"other channel: untouched", 55, "900", "2", true, "10.0.0.5", 8701, "20001", "login-secret"},
        {"test account on endpoint 2", 1, "900", "2", false, "192.168.0.2", 9002, "900", "123456789012345"},
        {"test account, unknown endpoint", 1, "900", "23", false, "10.0.0.5", 8701, "900", "123456789012345"},
        {"forced login wins", 1, "900", "2", true, "172.16.0.9", 7777, "4242", "forced-secret-17c"},
        {"nothing set", 1, "", "", false, "10.0.0.5", 8701, "20001", "login-secret"},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.channel = c.channel;
        LoginFixture f(o);
        // Has to be in place before GameLogin, which takes the two secrets and the endpoint table
        // from these settings.
        platform::BuildSettings::instance().merge(nlohmann::json{
            {"developer",
             {{"testSecret", "123456789012345"},
              {"forceSecret", "forced-secret-17c"},
              {"endpoints", {{"2", {{"host", "192.168.0.2"}, {"port", 9002}}}}}}}});
        auto& l = f.login();
        l.testUid = c.testUid;
        l.testChannel = c.testChannel;
        // The flag is a text: "1" turns the forced login on and an empty one leaves it off.
        l._isForceLogin = c.force ? "1" : "";
        // Set in every row, even without the flag, so the unforced rows also show that typed-in
        // values alone have no effect.
        l._inputServer = "172.16.0.9";
        l._inputPort = "7777";
        l._inputUID = "4242";
        // Stands for what a normal login has left behind. Rows in which no developer path applies
        // must connect with exactly these values.
        f.io().server_ip = "10.0.0.5";
        f.io().server_port = 8701;
        f.io().uid = "20001";
        f.io().secret = "login-secret";
        l.GameLogin();
        EXPECT_EQ(f.connectedIp, c.ip) << c.what;
        EXPECT_EQ(f.connectedPort, c.port) << c.what;
        EXPECT_EQ(f.io().uid, c.uid) << c.what;
        EXPECT_EQ(f.io().secret, c.secret) << c.what;
    }
}

// Platform and channel together pick the receiver. Channels 302 and 303 go to sendTrackEvent on
// Android and to AdjustEvent on iPhone and iPad. Android on 229 and Linux on 302 send nothing, so
// neither condition is enough alone.
TEST(SdkFacade, RoutesByEdition) {
    struct Case {
        const char* what;
        TargetPlatform platform;
        int channel;
        bool android, ios;
    };
    const Case cases[] = {
        {"Android 302", TargetPlatform::Android, 302, true, false},
        {"Android 303", TargetPlatform::Android, 303, true, false},
        {"iPhone 302", TargetPlatform::IPhone, 302, false, true},
        {"iPad 303", TargetPlatform::IPad, 303, false, true},
        {"Android 229", TargetPlatform::Android, 229, false, false},
        {"Linux 302", TargetPlatform::Linux, 302, false, false},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.platform = c.platform;
        o.channel = c.channel;
        LoginFixture f(o);
        // The Android events depend on this number: with 1, as in the next test, FinishTutorial
        // sends nothing.
        PlatformNewUSGoogle::instance().mainVersionCode = 2;
        // The current login channel selects the extra event of RoleLogin; "3" stands for
        // "GgLoginSuccess".
        f.store().setStringForKey(LoginSystem::CHANNEL_CUR, "3");
        auto& sdk = SDKManager::instance();
        sdk.gameStart();
        sdk.RegisterConfirm();
        sdk.RoleLogin();
        sdk.LevelUp(9);
        std::vector<std::string> events;
        // The calls are read in the order they were made, so the order of events is checked too.
        // The Android call passes its arguments by position and the iOS call by name, hence the
        // two ways of reading the event.
        for (const auto& call : platform::NativeBridge::instance().calls()) {
            if (call.method == "sendTrackEvent") events.push_back("A:" + call.args[0].get<std::string>());
            if (call.method == "AdjustEvent") events.push_back("I:" + call.args["eventName"].get<std::string>());
        }
        std::vector<std::string> expected;
        // Four facade calls give five Android events, because RoleLogin sends the channel's event
        // and then "Login".
        if (c.android) expected = {"A:gameStart", "A:RegisterConfirm", "A:GgLoginSuccess", "A:Login", "A:LevelUp"};
        // On iOS RegisterConfirm sends nothing and RoleLogin becomes "iosLogin", which leaves
        // three events.
        if (c.ios) expected = {"I:gameStart", "I:iosLogin", "I:LevelUp"};
        EXPECT_EQ(events, expected) << c.what;
    }
}

// Platform and channel are the ones that do send events in the routing test, so the version number
// is what holds FinishTutorial back.
TEST(SdkFacade, AdjustGateAndLoginEvents) {
    LoginFixture::Options o;
    o.platform = TargetPlatform::Android;
    o.channel = 302;
    LoginFixture f(o);
    auto count = [] {
        int n = 0;
        // The comparison adds 1 for a matching call and 0 for any other.
        for (const auto& call : platform::NativeBridge::instance().calls()) n += call.method == "sendTrackEvent";
        return n;
    };
    PlatformNewUSGoogle::instance().mainVersionCode = 1;
    SDKManager::instance().FinishTutorial();
    EXPECT_EQ(count(), 0);
    // Several channels can share one event, as "1" and "105" do. A channel without an event of its
    // own, such as "7", gives an empty name.
    EXPECT_EQ(PlatformNewUSGoogle::loginEventOf("1"), "RegisterLoginSuccess");
    EXPECT_EQ(PlatformNewUSGoogle::loginEventOf("105"), "RegisterLoginSuccess");
    EXPECT_EQ(PlatformNewUSGoogle::loginEventOf("303"), "FbLoginSuccess");
    EXPECT_EQ(PlatformNewUSGoogle::loginEventOf("3"), "GgLoginSuccess");
    EXPECT_EQ(PlatformNewUSGoogle::loginEventOf("7"), "");
    EXPECT_EQ(PlatformNewUSGoogle::loginEventOf(""), "");
}
