// The US editions' services: the new US iOS edition's Facebook login and
// secure purchase, the App Store edition's report facade and TalkingData
// gate, and the US Google edition's gates, support calls and PayPal page.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Channels.h"
#include "app/login/IosNewUsa.h"
#include "app/login/NativeCalls.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;
using platform::NativeSide;

namespace {

using Keys = std::vector<std::string>;

// Options for the new US iOS edition. Both hooks are optional: without a bridge script the native
// side has no prepared answers, and without a seed no openids are stored.
LoginFixture::Options ios(std::function<void(platform::NativeBridge&)> bridge = {},
                          std::function<void(platform::KeyValueStore&)> seed = {}) {
    LoginFixture::Options o;
    o.platform = TargetPlatform::IPhone;
    o.channel = Channels::NEW_USA_IOS_SERVER;
    o.bridge = std::move(bridge);
    o.seed = std::move(seed);
    return o;
}

// Counts the native calls by method name alone, whatever the class; each comparison adds 0 or 1.
// The count covers the whole call list, so tests with several steps compare it with an earlier
// count.
int callsOf(const std::string& method) {
    int n = 0;
    for (const auto& c : platform::NativeBridge::instance().calls()) n += c.method == method;
    return n;
}

// A native side that encrypts and digests the parameter string.
void payBridge(platform::NativeBridge& b) {
    // Ends in "+", "/" and "=", the base64 characters with a meaning of their own in a query
    // string, so a missing escape shows in the pay request.
    b.script(NativeSide::Ios, "SystemUtil", "getEncodeWithPublicKey", {{true, "ENC+/=", ""}, {}});
    // The digest is fixed, which lets a test decide by the reply's "sign" whether it matches:
    // "digest-1" does, anything else does not.
    b.script(NativeSide::Ios, "SystemUtil", "md5EncryptWithString", {{true, "digest-1", ""}, {}});
}

}  // namespace

// The first block starts on a stored visitor account and binds it; the second starts with an empty
// store, where the same callback logs in and the reply supplies the openid.
TEST(NewUsIos, FacebookLoginBindsTheVisitorOrLogsIn) {
    {
        LoginFixture f(ios({}, [](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID, "v-1");
            kv.setStringForKey(LoginSystem::OPENID_VISITOR, "v-1");
        }));
        auto& edition = f.set.add<PlatformIOSNewUSA>();
        // Current and visitor openid are equal, so the request has no "type" key and carries the
        // Facebook channel, 303.
        edition.facebookCallback({{"status", 0}, {"userid", "fb-1"}, {"token", "t"}});
        EXPECT_EQ(keysOf(f.pending()), (Keys{"openid", "account", "channel", "origin", "uniqueCode", "deviceType", "token"}));
        EXPECT_EQ(valueOf(f.pending(), "channel"), "303");
        EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, Channels::NEW_USA_IOS_SERVER_FB);
        f.answerJson({{"code", 0}, {"content", {{"openid", ""}}}});
        // The reply's openid was empty, so "v-1" is kept. The "1" marks the bound visitor, and
        // "facebook" stands in for the name the callback did not give.
        EXPECT_EQ(f.login().accountBook().front(), (BookAccount{"v-1", "facebook", "303", "1"}));
        EXPECT_EQ(f.stored(LoginSystem::OPENID_VISITOR), "");
    }
    {
        LoginFixture f(ios());
        auto& edition = f.set.add<PlatformIOSNewUSA>();
        // Only status 0 is a sign-in; any request sent for 2 would be caught by the next check.
        edition.facebookCallback({{"status", 2}});
        EXPECT_TRUE(f.unanswered.empty());
        edition.facebookCallback({{"status", 0}, {"userid", "fb-2"}, {"username", "Zed"}});
        EXPECT_EQ(valueOf(f.pending(), "openid"), "");
        // The type is sent but empty, because the account book does not know this account yet.
        EXPECT_EQ(valueOf(f.pending(), "type"), "");
        f.answerJson({{"code", 0}, {"content", {{"openid", "zed-open"}}}});
        EXPECT_EQ(f.stored(LoginSystem::OPENID), "zed-open");
        EXPECT_EQ(f.stored(LoginSystem::TOKEN_UNIQUE), "zed-open");
        EXPECT_EQ(edition.accountName, "Zed");
    }
}

// Pay() builds a parameter string, has it encrypted and digested natively, and asks the pay server
// for a bill. The store purchase may start only if the reply has a bill number and its sign equals
// the digest made on the device.
TEST(NewUsIos, TheSecurePurchaseStartsOnlyWhenTheSignMatches) {
    struct Case {
        const char* what;
        int error;
        json reply;
        bool started;
        std::string toast;
        bool dialog;
    };
    // Each refused row breaks one condition. A wrong sign or a missing bill ends without a
    // message, code 38 opens a dialog, and only the transport error shows a toast.
    const std::vector<Case> cases{
        {"matching sign", 0, {{"code", 0}, {"content", {{"billno", "B7"}, {"sign", "digest-1"}}}}, true, "", false},
        {"other sign", 0, {{"code", 0}, {"content", {{"billno", "B7"}, {"sign", "forged"}}}}, false, "", false},
        {"no bill", 0, {{"code", 0}, {"content", {{"sign", "digest-1"}}}}, false, "", false},
        {"needs support", 0, {{"code", 38}}, false, "", true},
        {"other code", 0, {{"code", 4}}, false, "", false},
        {"transport", 7, nullptr, false, "alert_pay_error", false},
    };
    for (const auto& c : cases) {
        LoginFixture f(ios(payBridge));
        auto& edition = f.set.add<PlatformIOSNewUSA>();
        StartupGlobals::instance().PayURL = "http://pay.test/";
        StartupGlobals::instance().IDFA = "idfa-1";
        f.io().uid = "9";
        f.io().openid = "op";
        f.io().region = "3";
        edition.Pay(4);
        // The 4 is the product passed to Pay(), followed by the openid "op" and region 3 from the
        // connection; its uid 9 comes last. The digest covers this text, so its order matters.
        EXPECT_EQ(*edition.parameters, "302,idfa-1,4,op,3,7,9") << c.what;
        ASSERT_EQ(f.unanswered.size(), 1u) << c.what;
        // The encrypted text reaches the pay server whole, "+", "/" and "=" included.
        EXPECT_EQ(valueOf(f.pending(), "paramters"), "ENC+/=") << c.what;
        // rfind() with position 0 looks only at the start of the address, so this is a prefix
        // test.
        EXPECT_EQ(f.pending().url.rfind("http://pay.test/billno/create/secure/ios?", 0), 0u) << c.what;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
        // The transport row has a null reply, which is sent as an empty body; dump() would
        // otherwise turn it into the text "null".
        f.answer(c.error, c.reply.is_null() ? "" : c.reply.dump());
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.what;
        EXPECT_EQ(callsOf("startPurchase"), c.started ? 1 : 0) << c.what;
        EXPECT_EQ(f.lastToast(), c.toast) << c.what;
        EXPECT_EQ(Alerts::instance().dialogOpen(), c.dialog) << c.what;
        if (c.started) {
            const auto* start = lastCall("startPurchase");
            // The store's product id is a fixed prefix and the number given to Pay(), so product 4
            // becomes "veveRo_4".
            EXPECT_EQ(start->args["productId"], "veveRo_4");
            EXPECT_EQ(start->args["billno"], "B7");
            EXPECT_EQ(start->args["appstoreUrl"], "http://pay.test/ios/payCallback");
            EXPECT_EQ(start->args["paychannel"], "305");
        }
        if (c.dialog) {
            // Confirming the dialog has to lead the player to the support conversation.
            Alerts::instance().openRequest()->onOk();
            EXPECT_EQ(callsOf("showConversation"), 1);
        }
    }
    // Without the pay server's key nothing is sent and no frame is shown.
    LoginFixture f(ios());
    // This world has no payBridge, so the encryption gives nothing. Pay() has to stop before the
    // request, and no loading frame may be left without a reply to close it.
    f.set.add<PlatformIOSNewUSA>().Pay(1);
    EXPECT_TRUE(f.unanswered.empty());
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

// IDFA is used only while IDFV is empty. Nine characters cover the channel, the id and both
// commas, as in "302,idfa,".
TEST(NewUsIos, TheVendorIdComesFirstAndSupportDataGoesOnce) {
    LoginFixture f(ios());
    StartupGlobals::instance().IDFA = "idfa";
    StartupGlobals::instance().IDFV = "";
    EXPECT_EQ(PlatformIOSNewUSA::parameterString("1").substr(0, 9), "302,idfa,");
    StartupGlobals::instance().IDFV = "idfv";
    EXPECT_EQ(PlatformIOSNewUSA::parameterString("1").substr(0, 9), "302,idfv,");
    auto& edition = f.set.add<PlatformIOSNewUSA>();
    edition.submitAIHelpUserData();
    // The second call must not reach the native side, so the count stays at one.
    edition.submitAIHelpUserData();
    EXPECT_EQ(callsOf("submitPlayerInfo"), 1);
}

// The gate is asked through three report calls, so the number of getBuild calls shows whether an
// answer is remembered.
TEST(AppStoreReports, TalkingDataNeedsTheAppStoreChannelAndBuild22) {
    struct Case {
        int channel;
        std::optional<std::string> build;
        int reports;
        int asked;
    };
    // Build 21 is refused and 22 passes, each after a single question. An unanswered question is
    // not remembered, so it is asked again for every report, three times; on another channel it is
    // not asked at all.
    const std::vector<Case> cases{{Channels::APPSTORE_SERVER, "21", 0, 1},
                                  {Channels::APPSTORE_SERVER, "22", 3, 1},
                                  {Channels::APPSTORE_SERVER, std::nullopt, 0, 3},
                                  {Channels::DRUV_LOCAL_SERVER, "30", 0, 0}};
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.platform = TargetPlatform::IPhone;
        o.channel = c.channel;
        o.bridge = [&](platform::NativeBridge& b) {
            if (c.build) b.script(NativeSide::Ios, "IOSPayUtil", "getBuild", {{true, *c.build, ""}, {}});
        };
        LoginFixture f(o);
        f.set.add<IosTalkingDataHelper>();
        auto& facade = f.set.add<IosSdkManager>();
        facade.RoleRegister();
        facade.RoleCreate("Ann");
        facade.RoleLogin();
        EXPECT_EQ(callsOf("Register") + callsOf("CreateRole") + callsOf("Login"), c.reports) << c.channel;
        EXPECT_EQ(callsOf("getBuild"), c.asked) << c.channel;
        // Tracking stays off until the native side allows it.
        EXPECT_EQ(callsOf("trackEvent"), 3);
    }
}

TEST(UsGoogleServices, GatesPayPalAndTheJapaneseEditions) {
    struct Case {
        int version;
        bool adjust, support;
    };
    // Version 1 opens neither gate and 2 opens the Adjust calls, so that limit is exactly 2.
    // Support is closed at 2 and open at 76.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{76, true, true}}) {
        LoginFixture::Options o;
        o.platform = TargetPlatform::Android;
        o.channel = Channels::NEW_USA_ANDROID_SERVER;
        o.bridge = [&](platform::NativeBridge& b) {
            b.script(NativeSide::Android, native::kMainClass, "getMainVersionCode", {{true, c.version, ""}, {}});
        };
        LoginFixture f(o);
        auto& g = PlatformNewUSGoogle::instance();
        g.gameStart();
        g.registerAdjustPurcess();
        g.showAIHelp();
        g.updateUserDataAIHelp();
        EXPECT_EQ(callsOf("sendTrackEvent"), c.adjust ? 1 : 0) << c.version;
        EXPECT_EQ(callsOf("setAdjustTrackIAPCallback"), c.adjust ? 1 : 0) << c.version;
        EXPECT_EQ(callsOf("showAIHelp") + callsOf("updateUserDataAIHelp"), c.support ? 2 : 0) << c.version;
    }
    LoginFixture::Options o;
    o.platform = TargetPlatform::Android;
    o.channel = 88;
    o.seed = [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::REGION, "4"); };
    LoginFixture f(o);
    // The settings name channel 88 as GOOGLE_SERVER_JAP, the channel this world was built with, so
    // the edition's own calls apply to it.
    platform::BuildSettings::instance().merge(
        {{"platform", {{"paypalPage", "https://pay.example/page"}, {"GOOGLE_SERVER_JAP", "88"}}}});
    f.io().uid = "12";
    // The "&" must be escaped as %26, or it would end the c1 pair in the middle of the openid.
    f.io().openid = "o&p";
    // c1 joins uid and openid, "12_o%26p"; c2 begins with the stored region 4 and ends with the
    // channel 88.
    EXPECT_EQ(PlatformNewUSGoogle::payPalAddress(), "https://pay.example/page?uid=12&c1=12_o%26p&c2=4_unknown_7_88");
    auto& g = PlatformNewUSGoogle::instance();
    g.ShowPayPal();
    ASSERT_NE(lastCall("turnToPage"), nullptr);
    g.sendLoginGameTracker();
    g.sendRegistrationIdToBackend();
    EXPECT_EQ(callsOf("sendLoginGameTracker") + callsOf("sendRegistrationIdToBackend"), 2);
    // With a login channel that no longer matches the configured 88, the enter-game report has to
    // stay silent.
    StartupGlobals::instance().LOGIN_CHANNEL = 89;
    g.sendEnterGameTracker();
    EXPECT_EQ(callsOf("sendEnterGameTracker"), 0);
}

// Calls each moment through a member pointer and looks at the last AdjustEvent. One edition serves
// the whole table, so the calls add up and every row compares with the count before it.
TEST(NewUsIos, EachMomentReachesTheAttributionReporterUnderItsEventName) {
    LoginFixture f(ios());
    auto& edition = f.set.add<PlatformIOSNewUSA>();
    struct Case {
        void (PlatformIOSNewUSA::*op)();
        const char* event;
    };
    // The event name is not always the method's: FinishTutorial reports "Tutorial" and RoleLogin
    // "iosLogin". Register has no event and must send none.
    const Case cases[] = {{&PlatformIOSNewUSA::LoadResource, "LoadResource"},
                          {&PlatformIOSNewUSA::FinishTutorial, "Tutorial"},
                          {&PlatformIOSNewUSA::LevelUp, "LevelUp"},
                          {&PlatformIOSNewUSA::RoleRegister, "Registration"},
                          {&PlatformIOSNewUSA::RoleLogin, "iosLogin"},
                          {&PlatformIOSNewUSA::gameStart, "gameStart"},
                          {&PlatformIOSNewUSA::checkVersion, "checkVersion"},
                          {&PlatformIOSNewUSA::startDownload, "startDownload"},
                          {&PlatformIOSNewUSA::endDownload, "endDownload"},
                          {&PlatformIOSNewUSA::openLoginPanel, "openLoginPanel"},
                          {&PlatformIOSNewUSA::Register, nullptr}};
    for (const auto& c : cases) {
        const int before = callsOf("AdjustEvent");
        (edition.*c.op)();
        if (c.event == nullptr) {
            EXPECT_EQ(callsOf("AdjustEvent"), before);
            continue;
        }
        // Exactly one more call, checked before lastCall() is read; otherwise the name of an
        // earlier event could be compared.
        ASSERT_EQ(callsOf("AdjustEvent"), before + 1) << c.event;
        EXPECT_EQ(lastCall("AdjustEvent")->args["eventName"], c.event);
        // The load comes before any login and carries name and token only.
        EXPECT_EQ(lastCall("AdjustEvent")->args.size(), std::string(c.event) == "LoadResource" ? 2u : 8u) << c.event;
    }
}
