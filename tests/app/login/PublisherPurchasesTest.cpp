// The purchases of the Amazon, publisher and first US iOS editions, their
// app events and the publisher's Facebook features.

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "app/login/PaySystem.h"
#include "app/shell/core/Channels.h"
#include "app/login/AccountSignIns.h"
#include "app/login/AmazonPurchases.h"
#include "app/login/NativeCalls.h"
#include "app/login/PlatformQUERN.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;
using platform::NativeSide;

namespace {

LoginFixture::Options edition(TargetPlatform platform, int channel) {
    LoginFixture::Options o;
    o.platform = platform;
    o.channel = channel;
    return o;
}

// Counts calls by method name alone, whatever the side or class, so a count of 0 also proves that
// no other helper was asked under that name.
int callsOf(const std::string& method) {
    int n = 0;
    for (const auto& c : platform::NativeBridge::instance().calls()) n += c.method == method;
    return n;
}

// Derives the openid from the uid, so uid "5" gives "op-5" and "6" gives "op-6". The region stays
// 3 for both, which means a mix-up of two buyers shows in uid and openid.
void identity(LoginFixture& f, const std::string& uid) {
    f.io().uid = uid;
    f.io().openid = "op-" + uid;
    f.io().region = "3";
}

// The row behind the expected values below: the text 4.99 becomes 499 in minor units or the number
// 4.99, and the last field, 300, is the diamond count in the purchase report.
const CashRow kMonthCard{7, "Month card", "4.99", 30, 300};

}  // namespace

TEST(AmazonPurchases, ProductsOfEachStore) {
    using Store = AmazonPurchases::Store;
    EXPECT_EQ(AmazonPurchases::productId(Store::Publisher, 7), "mcard.mvarlo.300.22294");
    // The publisher's store has no product for id 8, so the lookup yields no value. The own store
    // uses the id's text as the product id.
    EXPECT_EQ(AmazonPurchases::productId(Store::Publisher, 8), std::nullopt);
    EXPECT_EQ(AmazonPurchases::productId(Store::Own, 3), "3");
    // The reverse lookup turns a product id back into a recharge id. "9" yields nothing for the
    // own store although it reads as a number, so the lookup does not simply convert the text.
    EXPECT_EQ(AmazonPurchases::rechargeId(Store::Publisher, "qrn.mvarlo.400.22272"), 3);
    EXPECT_EQ(AmazonPurchases::rechargeId(Store::Own, "9"), std::nullopt);

    LoginFixture f(edition(TargetPlatform::Android, Channels::QN_USA_AMAZON_ANDROID_SERVER));
    auto& amazon = f.set.add<AmazonPurchases>();
    identity(f, "5");
    amazon.PayRequestForAmazon(Store::Publisher, 7);
    ASSERT_NE(lastCall("onPurchaseItem"), nullptr);
    EXPECT_EQ(lastCall("onPurchaseItem")->args[0], "mcard.mvarlo.300.22294");
    // The buyer's identity is written to the store when the purchase starts, because the receipt
    // may come back after another login.
    const std::string info = f.stored(AmazonPurchases::kPayInfoKey);
    EXPECT_EQ(info, "login_channel=244&uid=5&openid=op-5&region=3&deviceType=unknown&origin=7");
    // An id without a product stops before the helper is called and before the stored identity is
    // touched. The count stays 1 and the saved text is still that of the purchase of id 7.
    amazon.PayRequestForAmazon(Store::Publisher, 8);
    EXPECT_EQ(callsOf("onPurchaseItem"), 1);
    EXPECT_EQ(f.stored(AmazonPurchases::kPayInfoKey), info);
    amazon.PayRequestForAmazon(Store::Own, 3);
    EXPECT_EQ(lastCall("onPurchaseItem")->args[0], "3");
}

TEST(AmazonPurchases, AReceiptIsVerifiedWithTheBuyersIdentityAndTheHelperTold) {
    struct Case {
        int error;
        std::string body;
        std::string told;  // "" when the helper hears nothing
    };
    // A readable answer names a bill, and its code decides between success and failure. A page
    // that is no JSON, or transport error 28 with an empty body, decides nothing, so the helper
    // hears nothing and neither outcome is claimed.
    const std::vector<Case> cases{{0, json{{"code", 0}, {"content", {{"billno", "B1"}}}}.dump(), "payWebSuccess"},
                                  {0, json{{"code", 5}, {"content", {{"billno", "B2"}}}}.dump(), "payWebFailed"},
                                  {0, "<html>", ""},
                                  {28, "", ""}};
    for (const auto& c : cases) {
        LoginFixture f(edition(TargetPlatform::Android, Channels::QN_USA_AMAZON_ANDROID_SERVER));
        StartupGlobals::instance().PayURL = "http://web.test/pay/";
        auto& amazon = f.set.add<AmazonPurchases>();
        identity(f, "5");
        amazon.PayRequestForAmazon(AmazonPurchases::Store::Publisher, 2);
        identity(f, "6");  // another account logs in before the receipt comes
        // Text that does not parse is dropped without a request. The JSON receipt that follows is
        // sent under uid 5, the buyer saved at the purchase, and not under uid 6, who is logged in
        // now.
        amazon.onStoreResult("x");
        EXPECT_TRUE(f.unanswered.empty());
        amazon.onStoreResult(R"({"receipt":"r-1","userid":"amz"})");
        const SentRequest& r = f.pending();
        EXPECT_EQ(r.path, "pay/amazon/payCallback");
        EXPECT_EQ(valueOf(r, "uid"), "5");
        EXPECT_EQ(valueOf(r, "receiptId"), "r-1");
        EXPECT_EQ(keysOf(r).back(), "userId");
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
        f.answer(c.error, c.body);
        // The frame raised for the verification must go in all four cases, including those in
        // which the helper is told nothing.
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.body;
        // Adding both counts also catches a helper that was told success and failure for one
        // receipt.
        EXPECT_EQ(callsOf("payWebSuccess") + callsOf("payWebFailed"), c.told.empty() ? 0 : 1) << c.body;
        if (!c.told.empty()) {
            EXPECT_EQ(lastCall(c.told)->args[0], c.told == "payWebSuccess" ? "B1" : "B2");
        }
    }
    // A delayed purchase on a device that never started one.
    LoginFixture f(edition(TargetPlatform::Android, Channels::QN_USA_AMAZON_ANDROID_SERVER));
    auto& amazon = f.set.add<AmazonPurchases>();
    platform::NativeBridge::instance().script(NativeSide::Android, native::androidClass("AmazonHelper"),
                                              "delayPayRequest",
                                              {{true, nullptr, ""}, std::string(R"({"receipt":"late","userid":"u"})")});
    // No purchase was started in this fixture, so no buyer is stored, and the request carries just
    // the receipt and the store's user id.
    amazon.PayDelayLogin();
    ASSERT_EQ(f.unanswered.size(), 1u);
    EXPECT_EQ(keysOf(f.pending()), (std::vector<std::string>{"receiptId", "userId"}));
}

// A recharge on a publisher edition opens that edition's purchase page once
// the publisher's roads are bound.
TEST(PublisherPurchases, ARechargeOpensTheEditionsPurchasePage) {
    struct Case {
        TargetPlatform platform;
        int channel;
        std::string method;
    };
    for (const Case& c : {Case{TargetPlatform::Android, Channels::QN_USA_ANDROID_SERVER, "googlePayPage"},
                          Case{TargetPlatform::IPhone, Channels::QRN_USA_IOS_SERVER, "Pay"}}) {
        LoginFixture f(edition(c.platform, c.channel));
        f.set.add<PlatformQUERN>();
        f.set.add<PlatformQrnUsaIOS>();
        // Both adapters are added before the binding. The edition under test is then chosen by
        // platform and channel, since both are present in each round.
        bindPublisherPays(PaySystem::instance());
        f.catalogue({kMonthCard});
        identity(f, "8");
        PaySystem::instance().Recharge(7);
        EXPECT_EQ(callsOf(c.method), 1) << c.channel;
    }
}

TEST(PublisherPurchases, ProductsExtraStringsAndServerIds) {
    {
        LoginFixture f(edition(TargetPlatform::Android, Channels::QN_USA_ANDROID_SERVER));
        auto& quern = f.set.add<PlatformQUERN>();
        StartupGlobals::instance().PAY_CHANNEL = 231;
        identity(f, "8");
        quern.PayRequestForQUERN("Month card", 7, "4.99", 300);
        const auto* page = lastCall("googlePayPage");
        ASSERT_NE(page, nullptr);
        // The fourth argument joins uid, openid, region, device type, origin, login channel and
        // pay channel: 8, op-8, 3, unknown, 7, 229 and 231. The diamonds travel as text too,
        // "300".
        EXPECT_EQ(page->args, json::array({"Month card", "mcard.mvarlo.300.22294", "4.99", "8_op-8_3_unknown_7_229_231", "300"}));
        // Id 9 has no product in this edition, so no second page opens.
        quern.PayRequestForQUERN("None", 9, "1", 1);
        EXPECT_EQ(callsOf("googlePayPage"), 1);
    }
    struct Case {
        bool review;
        bool wholeApp;
        std::string serverId;
    };
    // Outside review the server id is the role's region, 3. In review a fixed id replaces it:
    // 10000, or 10001 when ISWHOLEAPP is "1" as well.
    for (const Case& c : {Case{false, false, "3"}, Case{true, false, "10000"}, Case{true, true, "10001"}}) {
        LoginFixture f(edition(TargetPlatform::IPhone, Channels::QRN_USA_IOS_SERVER));
        auto& ios = f.set.add<PlatformQrnUsaIOS>();
        f.catalogue({kMonthCard});
        StartupGlobals::instance().InReview = c.review;
        if (c.wholeApp) StartupGlobals::instance().ISWHOLEAPP = "1";
        identity(f, "8");
        ios.Pay(8);  // no catalogue row
        EXPECT_EQ(callsOf("Pay"), 0);
        ios.Pay(7);
        const auto* pay = lastCall("Pay");
        ASSERT_NE(pay, nullptr);
        // The amount is a whole number of minor units, so "4.99" arrives as 499. The iOS product
        // for id 7 ends differently from the Android one, so the two tables must not be swapped.
        EXPECT_EQ(pay->args,
                  (json{{"productId", "mcard.mvarlo.300.22295"}, {"serverId", c.serverId}, {"roleId", "8"},
                        {"amount", 499}, {"extra", "8_op-8_3_unknown_7_230_230"}}));
    }
}

TEST(UsIosPurchases, TheAppStorePurchaseAndItsReport) {
    LoginFixture::Options o = edition(TargetPlatform::IPhone, Channels::USA_IOS_SERVER);
    o.bridge = [](platform::NativeBridge& b) { b.script(NativeSide::Ios, "USAUtil", "payByUSA", {{true, nullptr, ""}, {}}); };
    LoginFixture f(o);
    auto& us = f.set.add<PlatformUSAIOS>();
    // The address of the callback is the configured default base with "ios/payCallback" appended.
    // The base brings its own closing slash.
    platform::BuildSettings::instance().merge({{"pay", {{"defaultUrl", "https://pay.default/"}}}});
    identity(f, "4");
    us.Pay(2);
    const auto* pay = lastCall("payByUSA");
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->args["appstoreUrl"], "https://pay.default/ios/payCallback");
    EXPECT_EQ(pay->args["paychannel"], "106");
    EXPECT_EQ(pay->args["productId"], "2");
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    // The status text is shown to the player as it came, and the frame raised by Pay goes with it.
    us.USAPayStatus("Store unavailable");
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(f.lastToast(), "Store unavailable");
    // Pay(2) went through before this test loaded a catalogue. The report does need the row: price
    // 4.99 and 300 diamonds are looked up by id 7.
    f.catalogue({kMonthCard});
    f.store().setStringForKey(LoginSystem::REGIONNAME, "Atlantic");
    us.USAIOSPayEvent({{"id", 7}, {"order", "o-1"}});
    const auto* report = lastCall("PayEvent");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->args["pc"], "USD");
    EXPECT_EQ(report->args["pch"], "IOS");
    EXPECT_EQ(report->args["gc"], "Diamond");
    EXPECT_EQ(report->args["ga"], 300);
    EXPECT_EQ(report->args["sn"], "Atlantic");
    EXPECT_DOUBLE_EQ(report->args["pa"].get<double>(), 4.99);
}

TEST(AppEvents, PublisherLevelEventsGoOncePerDevice) {
    LoginFixture f(edition(TargetPlatform::Android, Channels::QN_USA_AMAZON_ANDROID_SERVER));
    auto& quern = f.set.add<PlatformQUERN>();
    // Without a prepared mark the event is dropped, not sent unmarked. LogLevelUpInit makes the
    // marks, the first reach of 20 reports and turns LV20 to "1", and the second finds it set.
    // Level 21 sends no event either.
    quern.LogLevelUpEvent(20);  // marks not prepared yet
    EXPECT_EQ(callsOf("trackEventLevel"), 0);
    quern.LogLevelUpInit();
    quern.LogLevelUpEvent(20);
    quern.LogLevelUpEvent(20);
    quern.LogLevelUpEvent(21);
    ASSERT_EQ(callsOf("trackEventLevel"), 1);
    EXPECT_EQ(lastCall("trackEventLevel")->args, json::array({"lv20"}));
    EXPECT_EQ(f.stored("LV20"), "1");
    // The iOS edition has no marks: every reach reports.
    auto& ios = f.set.add<PlatformQrnUsaIOS>();
    ios.setLevel(6);
    ios.setLevel(6);
    EXPECT_EQ(callsOf("TrackEvent"), 2);
    EXPECT_EQ(lastCall("TrackEvent")->args["eventToken"], "lv6");
}

TEST(AppEvents, FacebookEventsByPlatformAndChannel) {
    struct Case {
        TargetPlatform platform;
        int channel;
        std::string method;  // "" for nothing
    };
    // The platform alone does not decide: the local channel reports on iPhone but not on Android.
    // The publisher channels stay silent on both platforms.
    const std::vector<Case> cases{{TargetPlatform::Android, Channels::DRUV_LOCAL_SERVER, ""},
                                  {TargetPlatform::Android, Channels::FACEBOOK_SERVER_USA, "facebookLogLevelUp"},
                                  {TargetPlatform::IPhone, Channels::DRUV_LOCAL_SERVER, "FBEventLevel"},
                                  {TargetPlatform::IPhone, Channels::QRN_USA_IOS_SERVER, ""},
                                  {TargetPlatform::Android, Channels::QN_USA_ANDROID_SERVER, ""}};
    for (const auto& c : cases) {
        LoginFixture f(edition(c.platform, c.channel));
        f.set.add<PlatformUSAIOS>();
        auto& fb = f.set.add<PlatformFaceBook>();
        fb.LogLevelup(12);
        // The sum must be exactly 0 or 1, so one platform's event sent along with the other's
        // would fail here even if the right one was sent.
        EXPECT_EQ(callsOf("facebookLogLevelUp") + callsOf("FBEventLevel"), c.method.empty() ? 0 : 1) << c.channel;
        if (!c.method.empty()) {
            EXPECT_NE(lastCall(c.method), nullptr) << c.channel;
        }
    }
    LoginFixture f(edition(TargetPlatform::Android, Channels::FACEBOOK_SERVER_USA));
    f.store().setStringForKey(LoginSystem::CHANNEL_CUR, "1");
    f.io().uid = "3";
    f.set.add<PlatformFaceBook>().LogRegisterRole();
    EXPECT_EQ(lastCall("facebookRegisterRole")->args, json::array({"DRUV", "3"}));
}

TEST(PublisherFeatures, SharesInvitationsAndTheMenu) {
    {
        LoginFixture f(edition(TargetPlatform::Android, Channels::QN_USA_ANDROID_SERVER));
        auto& quern = f.set.add<PlatformQUERN>();
        StartupGlobals::instance().ActiveURL = "http://web.test/active";
        int rewards = 0;
        quern.ShareFaceBookFriends("", [&] { ++rewards; });
        EXPECT_EQ(lastCall("shareFaceBookFriends")->args[4], "");
        EXPECT_EQ(rewards, 0);  // only after the helper's success
        // The same share now gets "ok" from the helper, and the reward runs before
        // ShareFaceBookFriends returns. The first call had no such answer and left the counter at
        // 0.
        platform::NativeBridge::instance().script(NativeSide::Android, native::androidClass("QUERNPlatformHelper"),
                                                  "shareFaceBookFriends", {{true, nullptr, ""}, std::string("ok")});
        quern.ShareFaceBookFriends("Join me", [&] { ++rewards; });
        EXPECT_EQ(rewards, 1);
        quern.onInvited();
        EXPECT_EQ(f.pending().path, "active/fb/invite");
        EXPECT_EQ(keysOf(f.pending()), (std::vector<std::string>{"channel", "uid", "openid"}));
        quern.ShowQNMenu();
        EXPECT_EQ(callsOf("showMenu"), 1);
        // The menu opens only under a suitable login channel. With 1 in place of the publisher's
        // channel the call is ignored and the count stays 1.
        StartupGlobals::instance().LOGIN_CHANNEL = 1;
        quern.ShowQNMenu();
        EXPECT_EQ(callsOf("showMenu"), 1);
    }
    LoginFixture f(edition(TargetPlatform::IPhone, Channels::QRN_USA_IOS_SERVER));
    auto& ios = f.set.add<PlatformQrnUsaIOS>();
    StartupGlobals::instance().ActiveURL = "http://web.test/active";
    // The openid is the start of the counter's key, so "o" gives "oinviteTimes" and accounts on
    // one device count apart.
    f.io().openid = "o";
    // The helper's invitation callback counts from 0 in a run that opened no
    // invitation; the day's first one is stored and reported.
    ios.PlatformQrnUsaIOSInviteCallBack();
    EXPECT_EQ(f.stored("oinviteTimes"), "1");
    ASSERT_EQ(f.unanswered.size(), 1u);
    EXPECT_EQ(keysOf(f.pending()), (std::vector<std::string>{"uid", "openid", "channel"}));
    // An answer that cannot be read still ends the wait: the player gets a toast and the frame
    // closes.
    f.answer(0, "<html>");
    EXPECT_EQ(f.lastToast(), "login_txt_error_3");
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // An object is passed on unchanged, a value that is neither object nor text becomes an empty
    // object, and plain text is wrapped with default fields such as the name.
    ios.Share(json{{"description", "mine"}});
    EXPECT_EQ(lastCall("Shared")->args, (json{{"description", "mine"}}));
    ios.Share(json(5));
    EXPECT_EQ(lastCall("Shared")->args, json::object());
    ios.Share(json("Come"));
    EXPECT_EQ(lastCall("Shared")->args["name"], "Gullreach - GLR");
}
