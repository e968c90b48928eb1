// Sign-ins with outside accounts: which request form each sends, what a good
// reply records in the account book, and what a failure leaves behind.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "LoginFixture.h"
#include "app/shell/core/Channels.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/login/AccountSignIns.h"
#include "app/login/ChannelAdapters.h"
#include "app/login/NativeCalls.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;
using platform::NativeSide;

namespace {

using Keys = std::vector<std::string>;
using Seed = std::function<void(platform::KeyValueStore&)>;

// Builds a seed that writes the current and the visitor openid into the key-value store. How the
// two relate picks the request form in the tests below: equal values stand for a player on the
// visitor account, different ones for a player on an own account, and two empty strings for a
// fresh device.
Seed openids(const std::string& current, const std::string& visitor) {
    // Captures by value, because the returned function runs after both parameters have gone out of
    // scope.
    return [=](platform::KeyValueStore& kv) {
        kv.setStringForKey(LoginSystem::OPENID, current);
        kv.setStringForKey(LoginSystem::OPENID_VISITOR, visitor);
    };
}

// One login world per test case, with the sign-in adapters added and timers held back in a queue.
// The scheduler hook captures this, so the object has to stay where it was built while anything
// can still schedule a timer.
struct SignIns {
    SignIns(TargetPlatform platform, int channel, Seed seed = {},
            std::function<void(platform::NativeBridge&)> bridge = {})
        : f(options(platform, channel, std::move(seed), std::move(bridge))) {
        f.set.add<PlatformNewUSGoogleLogin>();
        f.set.add<PlatformFaceBook>();
        f.set.add<PlatformUSAIOS>();
        f.set.add<IosSSO>();
        f.set.add<TencentAccredit>();
        installAccountSignIns();
        // The login scene without its screen (a transport failure builds it
        // again) and the password panel a sign-in closes.
        f.showLoginScene(false);
        // Opened up front so that panelClosed() means a sign-in closed the panel, not that it was
        // never there.
        PasswordLoginPanel::open();
        // One-shot timers run when the test says so.
        AppEnvironment::instance().scheduler.schedule = [this](std::function<void()> fn, double) {
            // The delay is dropped, so a test cannot tell one second from ten; it sees only
            // whether an effect comes before or after runTimers().
            timers.push_back(std::move(fn));
            // The handle is the queue's size after the push: the first timer gets 1, the second 2,
            // and none gets 0. Counting starts over once runTimers() has emptied the queue.
            return static_cast<IntervalScheduler::Handle>(timers.size());
        };
    }
    // Static because it runs in the member initialiser of f, before the fixture exists.
    static LoginFixture::Options options(TargetPlatform platform, int channel, Seed seed,
                                         std::function<void(platform::NativeBridge&)> bridge) {
        LoginFixture::Options o;
        o.platform = platform;
        o.channel = channel;
        o.seed = std::move(seed);
        o.bridge = std::move(bridge);
        return o;
    }
    // Runs the timers that are due now. The queue is moved out first, so a callback that schedules
    // another timer adds to an empty queue instead of growing the vector being walked, and the new
    // timer waits for the next call.
    void runTimers() {
        auto due = std::move(timers);
        // A moved-from vector is valid but its content is unspecified, so it is emptied
        // explicitly.
        timers.clear();
        for (auto& t : due) t();
    }
    std::vector<BookAccount> book() { return f.login().accountBook(); }

    bool panelClosed() const { return !PasswordLoginPanel::isOpen(); }
    // The constructor shows the scene without its screen, so an existing LoginUI means that
    // something built it afterwards.
    bool rebuilt() const { return LoginUI::getInstance() != nullptr; }

    LoginFixture f;
    std::vector<std::function<void()>> timers;
};

}  // namespace

// Sends one Google sign-in per stored state and reads the pending request without answering it.
// The key lists are compared as vectors, so a changed order fails just as a missing key does.
TEST(GoogleSignIn, TheFormFollowsTheStoredAccounts) {
    struct Case {
        const char* what;
        std::string current, visitor;
        Keys keys;
        std::string openid;
    };
    // The token goes in the body: the address's pairs, then the token.
    const Keys bind{"openid", "account", "channel", "origin", "uniqueCode", "deviceType", "token"};
    // The login form differs from the bind form by one key, "type", which sits between the account
    // and the channel.
    const Keys login{"openid", "account", "type", "channel", "origin", "uniqueCode", "deviceType", "token"};
    // The first two states both bind and differ only in the openid sent, "" against "v-1". On an
    // own account the openid goes out empty, although "a-1" is stored: the login form does not
    // name the account the player is leaving.
    const std::vector<Case> cases{{"nothing stored", "", "", bind, ""},
                                  {"on the visitor account", "v-1", "v-1", bind, "v-1"},
                                  {"on an own account", "a-1", "v-1", login, ""}};
    for (const auto& c : cases) {
        // The stored openids have to be in place before onSignIn() chooses the form, so each case
        // gets its own seeded world.
        SignIns s(TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER, openids(c.current, c.visitor));
        PlatformNewUSGoogleLogin::instance().onSignIn(R"({"userId":"g-7","sessionId":"tok"})");
        const SentRequest& r = s.f.pending();
        EXPECT_EQ(r.path, "account") << c.what;
        EXPECT_EQ(keysOf(r), c.keys) << c.what;
        EXPECT_EQ(valueOf(r, "openid"), c.openid) << c.what;
        EXPECT_EQ(valueOf(r, "account"), "g-7") << c.what;
        EXPECT_EQ(valueOf(r, "channel"), "302") << c.what;
        // The login channel kept by the login system is 2, while the request's "channel" pair
        // carries 302; the two numbers are separate and must not be swapped.
        EXPECT_EQ(s.f.login().getLoginChannel(), 2) << c.what;
        // The sign-in text has no "username", so the fallback name is kept. The next test passes
        // "Ann" and finds that name in the book instead.
        EXPECT_EQ(PlatformNewUSGoogleLogin::instance().GoogleLogin_UNM, "GoogleLogin007") << c.what;
    }
}

// Follows four outcomes after the request: a bound visitor, a login to another account, a reply
// listing several accounts, and failures. The last two must leave the stored openid as it was.
TEST(GoogleSignIn, RepliesRecordTheAccountOrOfferTheChoice) {
    {
        // The visitor account is bound: it moves into the book as a Google account.
        SignIns s(TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER, openids("v-1", "v-1"));
        // Raised by hand, so that the check for None at the end proves the sign-in took the frame
        // down.
        LoadingFrame::instance().LoadingFrame_Show();
        PlatformNewUSGoogleLogin::instance().onSignIn(R"({"userId":"g","sessionId":"t","username":"Ann"})");
        // An empty openid in the reply means the account keeps the one it had, which is why the
        // book entry below is filed under "v-1".
        s.f.answerJson({{"code", 0}, {"content", {{"openid", ""}}}});
        // Stops the test here if the book is empty, since front() on an empty vector is undefined.
        ASSERT_EQ(s.book().size(), 1u);
        // The last field is "1" for a visitor account that was bound; the plain login further down
        // records "0" with the same "3" before it.
        EXPECT_EQ(s.book().front(), (BookAccount{"v-1", "Ann", "3", "1"}));
        // The visitor openid is cleared once bound. Left in place, it would still equal the
        // current openid, and the next sign-in would take the bind form again.
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID_VISITOR), "");
        EXPECT_EQ(s.f.stored(LoginSystem::TOKEN_UNIQUE), "");
        EXPECT_TRUE(s.panelClosed());
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
    {
        SignIns s(TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER, openids("a-1", "v-1"));
        PlatformNewUSGoogleLogin::instance().onSignIn(R"({"userId":"g","sessionId":"t","username":"Ann"})");
        // This reply brings an openid of its own, so it replaces "a-1" as the current one and is
        // also stored under TOKEN_UNIQUE. The visitor account took no part and stays "v-1".
        s.f.answerJson({{"code", 0}, {"content", {{"openid", "g-open"}}}});
        EXPECT_EQ(s.book().front(), (BookAccount{"g-open", "Ann", "3", "0"}));
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID), "g-open");
        EXPECT_EQ(s.f.stored(LoginSystem::TOKEN_UNIQUE), "g-open");
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID_VISITOR), "v-1");
    }
    {
        SignIns s(TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER, openids("a-1", "v-1"));
        PlatformNewUSGoogleLogin::instance().onSignIn(R"({"userId":"g","sessionId":"t"})");
        // The content is an array here instead of an object. It is handed on unchanged as the
        // roles to choose from, and nothing is recorded until the player has chosen.
        const json two = json::array({{{"openid", "x"}}, {{"openid", "y"}}});
        s.f.answerJson({{"code", 0}, {"content", two}});
        EXPECT_EQ(s.f.offeredRoles(), two);
        EXPECT_TRUE(s.book().empty());
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID), "a-1");
    }
    {
        SignIns s(TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER, openids("a-1", "v-1"));
        LoadingFrame::instance().LoadingFrame_Show();
        // The text "0" carries no account: no request goes out, but the loading frame still has to
        // come down.
        PlatformNewUSGoogleLogin::instance().onSignIn("0");
        EXPECT_TRUE(s.f.unanswered.empty());
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
        PlatformNewUSGoogleLogin::instance().onSignIn(R"({"userId":"g","sessionId":"t"})");
        s.f.answerJson({{"code", 3}});
        // The reply's code becomes the end of the text key, so code 3 asks for
        // login_txt_web_error_3.
        EXPECT_EQ(s.f.lastToast(), "login_txt_web_error_3");
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID), "a-1");
    }
}

TEST(GoogleSignIn, ShownOnAndroidShellsFromVersion66) {
    struct Case {
        TargetPlatform platform;
        int version;
        bool shown;
    };
    // 65 and 66 sit on either side of the limit. The iPhone and Linux rows use 90, well above it,
    // so only the platform can be what hides the button there.
    const Case cases[] = {{TargetPlatform::Android, 65, false},
                          {TargetPlatform::Android, 66, true},
                          {TargetPlatform::IPhone, 90, false},
                          {TargetPlatform::Linux, 90, false}};
    for (const auto& c : cases) {
        SignIns s(c.platform, Channels::NEW_USA_ANDROID_SERVER, {}, [&](platform::NativeBridge& b) {
            b.script(NativeSide::Android, native::kMainClass, "getMainVersionCode", {{true, c.version, ""}, {}});
        });
        EXPECT_EQ(PlatformNewUSGoogleLogin::instance().isShowGoogleLogin(), c.shown) << c.version;
    }
}

// Runs the native Facebook helper on a device without any openid. The request takes the bind form
// with an empty visitor, and the reply then supplies the openid under which the account is
// recorded.
TEST(FacebookSignIn, AndroidBindsAFreshDeviceAndMarksItNew) {
    SignIns s(TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER, openids("", ""),
              [](platform::NativeBridge& b) {
                  // The call itself returns no value; the sign-in comes back as the separate text,
                  // a JSON object with the user and the session token.
                  b.script(NativeSide::Android, native::androidClass("FaceBookHelper"), "Bind",
                           {{true, nullptr, ""}, std::string(R"({"userId":"fb-1","sessionId":"fb-t"})")});
              });
    // An arbitrary value, chosen to show that the request's channel comes from SECOND_CHANNEL,
    // while LOGIN_CHANNEL moves to the Facebook channel.
    StartupGlobals::instance().SECOND_CHANNEL = 77;
    PlatformFaceBook::instance().LoginRequestForFaceBookX();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    const SentRequest& r = s.f.pending();
    EXPECT_EQ(keysOf(r), (Keys{"openid", "account", "channel", "origin", "uniqueCode", "deviceType", "token"}));
    EXPECT_EQ(valueOf(r, "channel"), "77");
    EXPECT_EQ(valueOf(r, "token"), "fb-t");
    EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, Channels::NEW_USA_ANDROID_SERVER_FB);
    EXPECT_EQ(s.f.login().getLoginChannel(), 3);
    // lastCall() gives a null pointer when the method was not called, so this has to stop the test
    // before the next line reads the arguments.
    ASSERT_NE(lastCall("setNewUserMark"), nullptr);
    EXPECT_EQ(lastCall("setNewUserMark")->args, json::array({1}));
    s.f.answerJson({{"code", 0}, {"content", {{"openid", "fb-open"}}}});
    // No username was sent, so the book shows the fallback "facebook007". The last field is "0"
    // because the reply named a new openid and no visitor account was bound.
    EXPECT_EQ(s.book().front(), (BookAccount{"fb-open", "facebook007", "2", "0"}));
    EXPECT_EQ(s.f.stored(LoginSystem::TOKEN_UNIQUE), "fb-open");
    EXPECT_FALSE(s.f.stored(LoginSystem::UNIQUECODE).empty());
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_TRUE(s.panelClosed());
}

// Covers both iOS roads: with no openid stored the login form is sent, with a stored visitor
// account the bind form. The loop repeats the first road with an empty book and with one that
// already holds the account.
TEST(FacebookSignIn, IosTakesTheLoginRoadWithItsTypeAndStoresTheAccount) {
    for (bool known : {false, true}) {
        SignIns s(TargetPlatform::IPhone, Channels::USA_IOS_SERVER, openids("", ""));
        // The entry has the name and channel of the sign-in that follows but another openid, so
        // the book knows the account before the reply arrives.
        if (known) s.f.login().addOpenIdToUserList("old", "Bob", false, "104", "0");
        // A status other than 0 is not a sign-in, so no request may be sent for it.
        PlatformUSAIOS::instance().facebookCallback({{"status", 1}});
        EXPECT_TRUE(s.f.unanswered.empty());
        PlatformUSAIOS::instance().facebookCallback({{"status", 0}, {"userid", "fb-9"}, {"token", "t"}, {"username", "Bob"}});
        const SentRequest& r = s.f.pending();
        EXPECT_EQ(keysOf(r),
                  (Keys{"openid", "account", "channel", "origin", "uniqueCode", "deviceType", "type", "token"}));
        // The "type" key is present in both rounds; only its value changes, "login" for a known
        // account and empty for a new one.
        EXPECT_EQ(valueOf(r, "type"), known ? "login" : "");
        EXPECT_EQ(valueOf(r, "channel"), "104");
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
        s.f.answerJson({{"code", 0}, {"content", {{"openid", "fb-open"}}}});
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID), "fb-open");
        EXPECT_EQ(s.f.stored(LoginSystem::TOKEN_UNIQUE), "fb-open");
        // The account just signed in has to be at the front, also in the round where "old" was
        // added to the book first.
        EXPECT_EQ(s.book().front(), (BookAccount{"fb-open", "Bob", "104", "0"}));
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
    SignIns s(TargetPlatform::IPhone, Channels::USA_IOS_SERVER, openids("v", "v"));
    PlatformUSAIOS::instance().facebookCallback({{"status", 0}, {"userid", "fb-9"}});
    EXPECT_EQ(valueOf(s.f.pending(), "openid"), "v");  // binds the visitor account
    // valueOf() gives "<missing>" for an absent key, which keeps the bind form, without "type",
    // apart from a login form whose type is empty.
    EXPECT_EQ(valueOf(s.f.pending(), "type"), "<missing>");
    // The first argument is a transport error, not a reply code. Such a failure builds the login
    // screen again and shows the general error text.
    s.f.answer(7, "");
    EXPECT_TRUE(s.rebuilt());
    EXPECT_EQ(s.f.lastToast(), "login_txt_error");
}

// Device login without an outside account. With a stored openid the login names it and takes over
// the region of the role in the reply; without one, the reply creates the visitor account and the
// regions are handled differently.
TEST(UsIosDeviceLogin, TheStoredChannelAndTheTwoRoads) {
    {
        SignIns s(TargetPlatform::IPhone, Channels::USA_IOS_SERVER, [](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID, "acc");
            // The stored channel wins for the request: "104" goes out below because it was saved
            // by an earlier Facebook sign-in.
            kv.setStringForKey(LoginSystem::CHANNEL_CUR, "104");
        });
        s.f.login().LoginRequest();
        const SentRequest& r = s.f.pending();
        EXPECT_EQ(r.path, "login");
        EXPECT_EQ(keysOf(r), (Keys{"openid", "region", "channel", "origin", "uniqueCode", "deviceType"}));
        EXPECT_EQ(valueOf(r, "channel"), "104");
        // The role's region 4 goes to both places, the store and the live connection, as the two
        // checks after the hand-over show.
        s.f.answerRoles(json::array({role("105001", "4", "acc")}));
        EXPECT_TRUE(s.f.login().handedOver());
        EXPECT_EQ(s.f.stored(LoginSystem::REGION), "4");
        EXPECT_EQ(s.f.io().region, "4");
    }
    {
        SignIns s(TargetPlatform::IPhone, Channels::USA_IOS_SERVER, [](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::REGION, "2");
        });
        // Three different regions are in play: 1 on the connection, 2 in the store and 9 in the
        // reply. Whichever one turns up in a check therefore shows where it was taken from.
        s.f.io().region = "1";
        s.f.login().LoginRequest();
        EXPECT_EQ(keysOf(s.f.pending()), (Keys{"region", "uniqueCode", "deviceType", "channel", "origin"}));
        s.f.answerRoles(json::array({role("105002", "9", "new-open")}));
        // A new device keeps the connection's region and files the server under the stored one.
        EXPECT_EQ(s.f.io().region, "1");
        EXPECT_EQ(s.f.login().recentServers().front().id, "2");
        // The reply's openid is filed as the visitor's, so a later outside sign-in on this device
        // can bind it.
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID_VISITOR), "new-open");
        EXPECT_EQ(s.f.stored(LoginSystem::CHANNEL_CUR), "105");
    }
}

// Signs in with Weibo twice and then with QQ. The first round fills the book, the second depends
// on that entry, and the last one fails in transport to show that the channel is put back.
TEST(SocialSignIn, IosSignInsNameTheAccountAndKeepTheirChannel) {
    SignIns s(TargetPlatform::IPhone, Channels::DRUV_LOCAL_SERVER);
    auto& sso = IosSSO::instance();
    sso.onResult(IosSSO::kWeibo, {{"userid", "55"}, {"token", "w"}});
    EXPECT_EQ(keysOf(s.f.pending()),
              (Keys{"account", "openid", "deviceType", "channel", "origin", "uniqueCode", "type", "token"}));
    EXPECT_EQ(valueOf(s.f.pending(), "type"), "");
    EXPECT_EQ(valueOf(s.f.pending(), "channel"), "48");
    s.f.answerJson({{"code", 0}, {"content", {{"openid", "sina-open"}}}});
    // The result has no name, so one is made from the user id: "55" becomes "Sina55".
    EXPECT_EQ(s.book().front(), (BookAccount{"sina-open", "Sina55", "48", "0"}));
    EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, 48);
    EXPECT_TRUE(s.panelClosed());
    // The same user again: the account is in the book now, so the type changes from empty to
    // "login".
    sso.onResult(IosSSO::kWeibo, {{"userid", "55"}, {"token", "w"}});
    EXPECT_EQ(valueOf(s.f.pending(), "type"), "login");
    s.f.answer(0, "");
    // A failure goes back to the build's channel.
    sso.onResult(IosSSO::kQQ, {{"userid", "1"}, {"token", "q"}});
    EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, 46);
    // QQ had moved LOGIN_CHANNEL to 46. Without the reset, the failed attempt's channel would stay
    // in force for the next login.
    s.f.answer(28, "");
    EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, Channels::DRUV_LOCAL_SERVER);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

TEST(SocialSignIn, SharesToQQAndWeChatAnswerThroughTheShareResult) {
    const std::string helper = "com/morrowdale/games/keelhaven/TencentHelper";
    // The desktop has no Tencent helper: the player hears that sharing is not available.
    {
        SignIns s(TargetPlatform::Linux, Channels::DRUV_LOCAL_SERVER);
        // Loads the real share texts, so the toast reads as a sentence. In the other tests no
        // texts are loaded and a toast shows its key.
        loadShippedTexts({"share_txt_"});
        LoadingFrame::instance().LoadingFrame_Show();
        TencentAccredit::instance().ShareMsgToQQ();
        EXPECT_EQ(s.f.lastToast(), "Sharing is not available on this device.");
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
        TencentAccredit::instance().ShareMsgToSina();
        // Still the one toast from the QQ share: the Sina share adds none.
        EXPECT_EQ(s.f.toasts().size(), 1u);
    }
    // With the helper, its result code speaks a second later.
    struct Case {
        const char* method;
        const char* result;
        std::string toast;  // "" for none
    };
    // Code 2 has a text of its own for WeChat, 3 gives the general SDK text, and 0 stays silent.
    const Case cases[] = {
        {"shareForWX", "2", "login_txt_errorSDK_for_WX"},
        {"shareForQQ", "3", "login_txt_errorSDK"},
        {"shareForQQ", "0", ""},
    };
    for (const auto& c : cases) {
        SignIns s(TargetPlatform::Android, Channels::DRUV_LOCAL_SERVER, {}, [&](platform::NativeBridge& b) {
            b.script(platform::NativeSide::Android, helper, c.method, {{true, nullptr, ""}, std::string(c.result)});
        });
        LoadingFrame::instance().LoadingFrame_Show();
        if (std::string(c.method) == "shareForWX") TencentAccredit::instance().ShareMsgToWeiXin();
        else TencentAccredit::instance().ShareMsgToQQ();
        const auto* call = lastCall(c.method);
        ASSERT_NE(call, nullptr) << c.method;
        // In JNI notation this is one int argument and no return value, so the result code cannot
        // come from the call itself and has to arrive separately.
        EXPECT_EQ(call->signature, "(I)V");
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << "a second later";
        s.runTimers();
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.result;
        EXPECT_EQ(s.f.lastToast(), c.toast) << c.result;
    }
}

// One entry point takes both kinds of native text. A bare number is an error code, handled after a
// timer; a text with a bar holds the account and its token and sends a request at once.
TEST(SocialSignIn, AndroidAuthorisationErrorsAndDisplayName) {
    SignIns s(TargetPlatform::Android, Channels::DRUV_LOCAL_SERVER);
    auto& accredit = TencentAccredit::instance();
    // Set to another channel first, so that the check after the error can see it being put back.
    StartupGlobals::instance().LOGIN_CHANNEL = 54;
    LoadingFrame::instance().LoadingFrame_Show();
    accredit.LoginRequestForAccredit("2");
    EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, Channels::DRUV_LOCAL_SERVER);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);  // a second later
    s.runTimers();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(s.f.lastToast(), "login_txt_errorSDK_for_WX");
    LoadingFrame::instance().LoadingFrame_Show();
    accredit.LoginRequestForAccredit("5");
    s.runTimers();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // Code 5 takes the frame down without a word, so the count stays at the one toast from code 2.
    EXPECT_EQ(s.f.toasts().size(), 1u);

    accredit.LoginRequestForAccredit("wx-1|tok");
    EXPECT_EQ(keysOf(s.f.pending()), (Keys{"openid", "account", "deviceType", "channel", "origin", "uniqueCode", "token"}));
    s.f.answerJson({{"code", 0}, {"content", {{"openid", "o-1"}}}});
    // A reply without "params" gives the fallback name "9527"; with "params", as in the next
    // reply, that text becomes the name in the book and in displayName.
    EXPECT_EQ(s.book().front().account, "9527");
    accredit.LoginRequestForAccredit("wx-2|tok");
    s.f.answerJson({{"code", 0}, {"content", {{"openid", "o-2"}, {"params", "Captain"}}}});
    EXPECT_EQ(s.book().front().account, "Captain");
    EXPECT_EQ(accredit.displayName, "Captain");
}

TEST(SocialSignIn, TheQQFacadeRunsOneHandlerPerResult) {
    struct Case {
        std::string text;
        std::string ran;
    };
    const std::vector<Case> cases{{"success", "success"}, {"cancel", "cancel"}, {"update", "update"}, {"error", ""}};
    for (const auto& c : cases) {
        SignIns s(TargetPlatform::Android, 1, {}, [&](platform::NativeBridge& b) {
            b.script(NativeSide::Android, Account::kBridge, "accountlogin", {{true, nullptr, ""}, c.text});
        });
        std::string ran;
        // The handlers are taken by position: success, failure, cancel, update. Each appends its
        // word, so two handlers running for one result would show up as a joined text.
        Account::qqlogin({[&] { ran += "success"; }, [&] { ran += "failure"; }, [&] { ran += "cancel"; },
                          [&] { ran += "update"; }});
        EXPECT_EQ(ran, c.ran) << c.text;
    }
    {
        SignIns s(TargetPlatform::Android, 1);  // no native side answers
        std::string ran;
        // Only the failure handler is given; the other three are empty functions, and calling one
        // would throw.
        Account::qqlogin({{}, [&] { ran = "failure"; }, {}, {}});
        EXPECT_EQ(ran, "failure");
        // Its share and invite: Android only, the four texts in their order.
        Account::qqshare("Fleet", "Sail with me", "A new ship", "share.png");
        Account::qqinvite();
        std::vector<std::string> facade;
        for (const auto& c : platform::NativeBridge::instance().calls())
            if (c.className == Account::kBridge && c.method != "accountlogin")
                facade.push_back(c.method + " " + c.args.dump());
        EXPECT_EQ(facade, (std::vector<std::string>{R"(accountshare ["Fleet","Sail with me","A new ship","share.png"])",
                                                    "accountinvite []"}));
    }
    SignIns desktop(TargetPlatform::Linux, 1);
    // Compared as a difference, since building the world may already have made native calls.
    const auto before = platform::NativeBridge::instance().calls().size();
    Account::qqshare("Fleet", "Sail with me", "A new ship", "share.png");
    Account::qqinvite();
    EXPECT_EQ(platform::NativeBridge::instance().calls().size(), before);
}

// Starts each road with the loading frame up and its SDK absent or refusing. Whether the player
// sees a toast differs by road, but the frame must come down and no request may be left waiting.
TEST(SdkUnavailable, EveryRoadThatRaisesTheFrameBringsItDownWithoutItsSdk) {
    struct Case {
        const char* what;
        TargetPlatform platform;
        int channel;
        std::function<void()> start;
        bool toast;
    };
    const std::vector<Case> cases{
        {"Facebook sign-in", TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER,
         [] { PlatformFaceBook::instance().LoginRequestForFaceBookX(); }, true},
        {"Google sign-in", TargetPlatform::Android, Channels::NEW_USA_ANDROID_SERVER,
         [] { PlatformNewUSGoogleLogin::instance().LoginRequestForGoogle(); }, false},
        {"US iOS purchase", TargetPlatform::IPhone, Channels::USA_IOS_SERVER, [] { PlatformUSAIOS::instance().Pay(1); },
         false},
        {"store login refused", TargetPlatform::Android, Channels::LENOVO_SERVER,
         [] { ChannelAdapters::instance().startLogin(Channels::LENOVO_SERVER); }, true},
    };
    for (const auto& c : cases) {
        SignIns s(c.platform, c.channel, {}, [](platform::NativeBridge& b) {
            // A store SDK that is there but refuses to start.
            b.script(NativeSide::Android, "com/morrowdale/games/lenovo/LenovoHelper", "login", {{false, nullptr, "busy"}, {}});
        });
        // SignIns does not add the channel adapters, and only the store login needs them.
        s.f.set.add<ChannelAdapters>();
        LoadingFrame::instance().LoadingFrame_Show();
        c.start();
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.what;
        // Compares two truths: where no toast is expected, this only rules out the SDK text, not
        // some other message.
        EXPECT_EQ(s.f.lastToast() == "login_txt_errorSDK", c.toast) << c.what;
        EXPECT_TRUE(s.f.unanswered.empty()) << c.what;
    }
}
