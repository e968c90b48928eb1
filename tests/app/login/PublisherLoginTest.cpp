// The publisher editions' SDK login: the token exchange, what is stored
// when, the level marks, and the role report that waits for the player data.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "app/login/PlatformQUERN.h"
#include "app/models/PlayerOptData.h"
#include "login.pb.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;
using platform::NativeSide;

namespace {
const char* kHelper = "com/morrowdale/games/keelhaven/QUERNPlatformHelper";

// Starts a publisher-edition login for one SDK answer. The fixture is built first from options(),
// so the seeded store and the scripted bridge are part of it before the adapters are added and the
// login roads are bound to them.
struct Publisher {
    explicit Publisher(const std::string& sdkResult) : f(options(sdkResult)) {
        // The publisher's adapters, both editions, as the client adds them.
        f.set.add<PlatformQUERN>();
        f.set.add<PlatformQrnUsaIOS>();
        bindPublisherLogins(f.login());
    }
    static LoginFixture::Options options(const std::string& sdkResult) {
        LoginFixture::Options o;
        o.platform = TargetPlatform::Android;
        o.channel = 229;
        // The old account and token differ from the values the tests answer with, so an overwrite
        // shows at once. LV6 is the one level mark seeded, which lets a test tell a mark that was
        // kept from one that was newly written.
        o.seed = [](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID, "old-open");
            kv.setStringForKey(LoginSystem::TOKEN_UNIQUE, "old-token");
            kv.setStringForKey(LoginSystem::UNIQUECODE, "u-1");
            kv.setStringForKey("LV6", "1");
        };
        o.bridge = [sdkResult](platform::NativeBridge& b) {
            b.script(NativeSide::Android, kHelper, "login", {{true, nullptr, ""}, sdkResult});
        };
        return o;
    }
    // Counts role reports in the bridge's call record. The comparison adds 1 for a match and 0
    // otherwise, so two reports would give 2 and not just "yes".
    int reports() {
        int n = 0;
        for (const auto& c : platform::NativeBridge::instance().calls()) n += c.method == "loginSuccess";
        return n;
    }
    LoginFixture f;
};
}  // namespace

TEST(PublisherLogin, SdkFailureSendsNothing) {
    // "0" is valid JSON but a number, while "not json" does not parse at all. Both must end the
    // login the same way. The frame is raised by hand first, so finding none afterwards proves
    // that the login took it down.
    for (const char* result : {"0", "not json"}) {
        Publisher p(result);
        LoadingFrame::instance().LoadingFrame_Show();
        p.f.login().LoginRequest();
        EXPECT_TRUE(p.f.unanswered.empty()) << result;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << result;
        EXPECT_EQ(p.f.stored(LoginSystem::OPENID), "old-open");
    }
}

TEST(PublisherLogin, ARefusedTokenLeavesTheStoredAccountAlone) {
    Publisher p(R"({"token":"sdk-token","uid":"sdk-uid"})");
    p.f.login().LoginRequest();
    const SentRequest& r = p.f.pending();
    EXPECT_EQ(r.path, "qrn/login");
    // The SDK's token goes in the body, the other pairs in the address.
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"channel", "region", "origin", "uniqueCode", "deviceType", "token"}));
    EXPECT_EQ(r.form, (Pairs{{"token", "sdk-token"}}));
    // The answer's code becomes the end of the toast key, so 3 gives login_txt_web_error_3. The
    // account, token and current channel are stored only once a role answer has been accepted.
    p.f.answerJson({{"code", 3}});
    EXPECT_EQ(p.f.lastToast(), "login_txt_web_error_3");
    EXPECT_EQ(p.f.stored(LoginSystem::OPENID), "old-open");
    EXPECT_EQ(p.f.stored(LoginSystem::TOKEN_UNIQUE), "old-token");
    EXPECT_EQ(p.f.stored(LoginSystem::CHANNEL_CUR), "");
    EXPECT_FALSE(p.f.login().handedOver());
}

TEST(PublisherLogin, OneRoleHandsOverAndTheReportWaitsForThePlayerData) {
    Publisher p(R"({"token":"sdk-token","uid":"sdk-uid"})");
    p.f.login().LoginRequest();
    p.f.answerRoles(json::array({role("20001", "4", "qn-open")}));
    EXPECT_TRUE(p.f.login().handedOver());
    EXPECT_EQ(p.f.stored(LoginSystem::OPENID), "qn-open");
    EXPECT_EQ(p.f.stored(LoginSystem::TOKEN_UNIQUE), "qn-open");
    EXPECT_EQ(p.f.stored(LoginSystem::CHANNEL_CUR), "229");
    EXPECT_EQ(p.f.stored(LoginSystem::REGION), "4");
    EXPECT_EQ(p.f.io().uid, "20001");
    // Marks that were absent are created as "0", but LV6, seeded as "1", keeps its value, so a
    // level already reported on this device is not reset by a login.
    for (const char* key : {"LV2", "LV20", "LV30", "LV40"}) EXPECT_EQ(p.f.stored(key), "0") << key;
    EXPECT_EQ(p.f.stored("LV6"), "1");
    // The role is handed over by now, yet its name is still unknown, so no report has gone out.
    EXPECT_EQ(p.reports(), 0);

    msg::DseUserData data;
    data.set_name("Admiral");
    PlayerOptData::instance().processData(data);
    PlatformQUERN::instance().onPlayerData();
    PlatformQUERN::instance().onPlayerData();  // once
    ASSERT_EQ(p.reports(), 1);
    for (const auto& c : platform::NativeBridge::instance().calls())
        if (c.method == "loginSuccess") {
            json report = json::parse(c.args[0].get<std::string>());
            EXPECT_EQ(report["username"], "Admiral");
            EXPECT_EQ(report["serverid"], "4");
            // The parts are joined by underscores: uid 20001, openid qn-open and region 4 come
            // from the role answer, and 229 is the channel set in options().
            EXPECT_EQ(report["url"], "20001_qn-open_4_unknown_7_229_0");
        }
}

TEST(PublisherLogin, IosUserInfoGoesOnceAfterTheHandOver) {
    LoginFixture::Options o;
    o.platform = TargetPlatform::IPhone;
    o.channel = 230;
    LoginFixture f(o);
    auto& ios = f.set.add<PlatformQrnUsaIOS>();
    auto infos = [] {
        int n = 0;
        for (const auto& c : platform::NativeBridge::instance().calls()) n += c.method == "setUserInfo";
        return n;
    };
    ios.setUserInfo();  // before any login: nothing to tell
    EXPECT_EQ(infos(), 0);
    // A callback code other than 0 sends no request. Code 0 with a token starts the exchange, and
    // the token joins the other pairs.
    ios.PlatformQrnUsaIOSLoginCallBack({{"code", 1}});
    EXPECT_TRUE(f.unanswered.empty());
    ios.PlatformQrnUsaIOSLoginCallBack({{"code", 0}, {"token", "t"}});
    EXPECT_EQ(keysOf(f.pending()), (std::vector<std::string>{"channel", "region", "deviceType", "origin", "uniqueCode", "token"}));
    f.answerRoles(json::array({role("7", "5", "ios-open")}));
    EXPECT_TRUE(f.login().handedOver());
    // The server id comes from the role's region, the second argument of role(), and the newest
    // server stands first.
    EXPECT_EQ(f.login().recentServers().front().id, "5");
    ios.setUserInfo();
    ios.setUserInfo();
    EXPECT_EQ(infos(), 1);
}
