// The channel login adapters of the store builds and the store SDKs' account
// and purchase operations: how each result text reads, the request each
// sends, what a success stores, and the purchase calls each makes.

#include <gtest/gtest.h>

#include <algorithm>

#include "../LoginFixture.h"
#include "app/kit/GlobalSystem.h"
#include "engine/Director.h"
#include "app/ports/login/QiHooExit.h"
#include "platform/Places.h"
#include "app/login/PaySystem.h"
#include "app/shell/core/Channels.h"
#include "app/login/ChannelAdapters.h"
#include "app/models/PlayerOptData.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;
using platform::NativeSide;
using Member = ChannelAdapters::Member;

namespace {

using Keys = std::vector<std::string>;

// A login fixture on one store channel whose SDK answers the login with text.
struct Store {
    // With sdkResult left out, the SDK's login method gets no scripted answer, so a test can feed
    // onLoginResult by hand or use the purchase calls alone. The seed goes into the options and
    // fills the key-value store.
    Store(int channel, const std::optional<std::string>& sdkResult,
          const std::function<void(platform::KeyValueStore&)>& seed = {})
        : f(options(channel, sdkResult, seed)) {
        f.set.add<ChannelAdapters>().install();
        // Read last, after install(), so that no call made while setting up counts as the test's
        // own. Tests rely on it when they expect methods() to be empty straight away.
        start = platform::NativeBridge::instance().calls().size();
    }
    static LoginFixture::Options options(int channel, const std::optional<std::string>& sdkResult,
                                         const std::function<void(platform::KeyValueStore&)>& seed) {
        LoginFixture::Options o;
        o.platform = TargetPlatform::Android;
        o.channel = channel;
        o.seed = seed;
        // Captures copies, because the function object leaves options() inside the returned value
        // and must not refer to the parameters of a call that has ended.
        o.bridge = [channel, sdkResult](platform::NativeBridge& b) {
            const Member* m = ChannelAdapters::member(channel);
            // Three cases leave the bridge unscripted: a channel without an adapter, a member
            // without a login method, and a test that gave no result. The dereference reads the
            // first character, so a member without a method must hold an empty text and not a null
            // pointer.
            if (m && *m->loginMethod && sdkResult)
                b.script(NativeSide::Android, ChannelAdapters::classPath(*m), m->loginMethod,
                         {{true, nullptr, ""}, *sdkResult});
        };
        return o;
    }
    // Presses login with the loading frame up, as the login button does.
    void login() {
        // The frame has to be up before the request, since the tests check whether each road takes
        // it down again or leaves it standing.
        LoadingFrame::instance().LoadingFrame_Show();
        f.login().LoginRequest();
    }
    // The native methods called since the fixture was set up (the device
    // identity asks the bridge first).
    std::vector<std::string> methods() {
        std::vector<std::string> out;
        const auto& calls = platform::NativeBridge::instance().calls();
        for (std::size_t i = start; i < calls.size(); ++i) out.push_back(calls[i].method);
        return out;
    }
    LoginFixture f;
    std::size_t start = 0;
};

}  // namespace

// Runs each result text through the whole road: the scripted SDK answers the login, the adapter
// splits the text, and the request it posts is read while still unanswered. A text the adapter
// refuses must post nothing.
TEST(ChannelAdapters, EachMemberReadsItsResultAndSendsItsKeys) {
    using namespace Channels;
    // The keys and values are compared only when sent is true; refused rows leave them empty.
    struct Case {
        int channel;
        std::string result;
        bool sent;
        Keys keys;
        std::string pfOpenid, token;
    };
    const Keys head{"channel", "region", "deviceType"};
    auto with = [&](Keys tail) {
        Keys k = head;
        k.insert(k.end(), tail.begin(), tail.end());
        return k;
    };
    const Keys tokenFirst = with({"token", "pf_openid", "origin", "uniqueCode"});
    const Keys openidFirst = with({"pf_openid", "token", "origin", "uniqueCode"});
    // Tells a pair that is absent from one that is present but empty. MI's "abc" sends pf_openid
    // with an empty value, while Lenovo, 360, KS and YYH send no pf_openid at all.
    const std::string none = "<missing>";
    // The rows fix where each text is cut. MI cuts at the first bar only, so "u1|t|2" gives "u1"
    // and "t|2", and Huawei likewise keeps "a,b" whole. Jinlo takes the second piece alone:
    // "u1#t#x" gives "t" and drops "x". YYH needs a leading "0," for success. MI's "x" and 360's
    // "q", one character long, send nothing.
    const std::vector<Case> cases{
        {MI_SERVER, "x", false, {}, "", ""},
        {MI_SERVER, "abc", true, tokenFirst, "", ""},
        {MI_SERVER, "u1|t|2", true, tokenFirst, "u1", "t|2"},
        {DANGLE_SERVER, "u2|tok", true, tokenFirst, "u2", "tok"},
        {JINLO_SERVER, "u1#t#x", true, openidFirst, "u1", "t"},
        {WANDOU_SERVER, "u3#t3", true, openidFirst, "u3", "t3"},
        {WANDOU_SERVER, "no hash", false, {}, "", ""},
        {BAIDU_SERVER, "0", false, {}, "", ""},
        {BAIDU_SERVER, "u1,tok", true, openidFirst, "u1", "tok"},
        {HUAWEI_SERVER, "h1,a,b", true, openidFirst, "h1", "a,b"},
        {OPPO_SERVER, "o1,t", true, openidFirst, "o1", "t"},
        {LENOVO_SERVER, "tok-l", true, with({"token", "origin", "uniqueCode"}), none, "tok-l"},
        {M360_SERVER, "tok-q", true, with({"token", "origin", "uniqueCode"}), none, "tok-q"},
        {M360_SERVER, "q", false, {}, "", ""},
        {KS_SERVER, R"({"token":"ks-t"})", true, with({"token", "origin"}), none, "ks-t"},
        {KS_SERVER, "not json", false, {}, "", ""},
        {YYH_SERVER, "1,abc", false, {}, "", ""},
        {YYH_SERVER, "0,abc", true, with({"token", "origin"}), none, "abc"},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.channel) + " " + c.result;
        // A new fixture for each row, so the count of unanswered requests starts from nothing and
        // the scripted answer is the row's own.
        Store s(c.channel, c.result);
        s.login();
        // A refused result ends quietly: no request, the frame taken down, and no toast.
        if (!c.sent) {
            EXPECT_TRUE(s.f.unanswered.empty()) << what;
            EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << what;
            EXPECT_TRUE(s.f.toasts().empty()) << what;
            continue;
        }
        ASSERT_EQ(s.f.unanswered.size(), 1u) << what;
        const SentRequest& r = s.f.pending();
        EXPECT_EQ(r.path, "platform/common/login") << what;
        // The pairs in the order the request gives them; the token goes in the
        // body, so the noted order is the address's pairs, then the token.
        Keys order = c.keys;
        // A stable partition moves the token to the end and keeps the other keys in their order.
        // Both seven-key lists therefore come out as channel, region, deviceType, pf_openid,
        // origin, uniqueCode, token.
        std::stable_partition(order.begin(), order.end(), [](const std::string& k) { return k != "token"; });
        EXPECT_EQ(keysOf(r), order) << what;
        // Exactly one pair may travel in the body, and it must be the token; a second one here
        // would mean that an address pair has moved.
        ASSERT_EQ(r.form.size(), 1u) << what;
        EXPECT_EQ(r.form[0].first, "token") << what;
        EXPECT_EQ(valueOf(r, "channel"), std::to_string(c.channel)) << what;
        EXPECT_EQ(valueOf(r, "pf_openid"), c.pfOpenid) << what;
        EXPECT_EQ(valueOf(r, "token"), c.token) << what;
        // The request is still waiting for its answer, so the frame must still cover the screen.
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << what;
    }
}

// Goes through every registered member, so a newly added adapter is tested here without a new row.
// It must be able to read one of the three result texts passed to onLoginResult.
TEST(ChannelAdapters, ARefusedOrBrokenReplyHidesTheFrameAndSaysWhyForEveryMember) {
    for (const auto& m : ChannelAdapters::members()) {
        struct Case {
            int error;
            std::string body;
            std::string toast;
        };
        // Three ways to fail, each with its own text: a readable reply with a refusing code (7
        // shows the text numbered 10), a reply that is not JSON, and a nonzero transport error
        // with no body.
        const std::vector<Case> cases{{0, json{{"code", 7}}.dump(), "login_txt_web_error_10"},
                                      {0, "<html>", "login_txt_error_3"},
                                      {28, "", "login_txt_error"}};
        for (const auto& c : cases) {
            // An openid is stored beforehand, so the check after the reply can show that a failure
            // does not overwrite the account already there.
            Store s(m.channel, std::nullopt, [](platform::KeyValueStore& kv) {
                kv.setStringForKey(LoginSystem::OPENID, "old-open");
            });
            LoadingFrame::instance().LoadingFrame_Show();
            // One text serves all members but two, because it holds every separator: a comma cut
            // gives "u" and "t|x#y", a bar cut "u,t" and "x#y", a hash cut "u,t|x" and "y". KS
            // reads JSON and YYH wants its "0," in front, so they get their own.
            ChannelAdapters::instance().onLoginResult(m.channel, m.channel == Channels::KS_SERVER ? R"({"token":"t"})"
                                                                 : m.channel == Channels::YYH_SERVER ? "0,t"
                                                                                                     : "u,t|x#y");
            ASSERT_EQ(s.f.unanswered.size(), 1u) << m.name;
            s.f.answer(c.error, c.body);
            EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << m.name << " " << c.toast;
            ASSERT_EQ(s.f.toasts().size(), 1u) << m.name << " " << c.toast;
            EXPECT_EQ(s.f.lastToast(), c.toast) << m.name;
            EXPECT_EQ(s.f.stored(LoginSystem::OPENID), "old-open") << m.name;
            EXPECT_FALSE(s.f.login().handedOver()) << m.name;
        }
    }
}

// Follows a success to its end: the single role in the reply is stored, its data goes to the
// connection settings, and the game connection opens. A later success must change none of the
// connection's data.
TEST(ChannelAdapters, SuccessStoresTheRoleAndHandsOverOnce) {
    struct Case {
        int channel;
        std::string result;
        bool storedCode;  // the stored-or-new unique code rather than the device's
    };
    using namespace Channels;
    const std::vector<Case> cases{{MI_SERVER, "u|t", false}, {BAIDU_SERVER, "u,t", false},
                                  {LENOVO_SERVER, "tok", true}, {KS_SERVER, R"({"token":"t"})", true}};
    for (const auto& c : cases) {
        // Nothing stored at all: the stored-or-new members take a fresh code
        // (here the native side has none, so the device's own stored code).
        SCOPED_TRACE(c.channel);
        // Only the server's name and state are seeded, not its id. The request therefore carries
        // an empty region, and the id "6" comes from the role in the reply.
        Store s(c.channel, c.result, [](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::REGIONNAME, "Atlantic");
            kv.setStringForKey(LoginSystem::REGIONSTATE, "1");
        });
        s.login();
        ASSERT_EQ(s.f.unanswered.size(), 1u) << c.channel << " " << s.f.lastToast();
        EXPECT_EQ(valueOf(s.f.pending(), "region"), "") << c.channel;
        s.f.answerRoles(json::array({role("40001", "6", "ch-open")}));
        EXPECT_TRUE(s.f.login().handedOver()) << c.channel;
        EXPECT_EQ(s.f.connections, 1) << c.channel;
        EXPECT_EQ(s.f.stored(LoginSystem::OPENID), "ch-open");
        // The reply's openid is kept under both keys, the account's and TOKEN_UNIQUE.
        EXPECT_EQ(s.f.stored(LoginSystem::TOKEN_UNIQUE), "ch-open");
        EXPECT_EQ(s.f.stored(LoginSystem::REGION), "6");
        EXPECT_EQ(s.f.stored(LoginSystem::UNIQUECODE), s.f.login().getUniqueCode()) << c.channel;
        // Checked apart from the line above, because two empty codes would also compare equal.
        EXPECT_FALSE(s.f.stored(LoginSystem::UNIQUECODE).empty());
        EXPECT_EQ(s.f.io().uid, "40001");
        EXPECT_EQ(s.f.io().server_port, 8701);
        // The entry joins two sources: id "6" from the role, name and state from the seeded store.
        EXPECT_EQ(s.f.login().recentServers().front(), (RecentServer{"6", "Atlantic", "1"})) << c.channel;
        // A second success after the hand-over starts no second connection.
        s.login();
        // The second login still posts its request. Only the hand-over is guarded, so the uid of
        // the first role stays in place.
        ASSERT_EQ(s.f.unanswered.size(), 1u);
        s.f.answerRoles(json::array({role("40002", "7", "other")}));
        EXPECT_EQ(s.f.connections, 1) << c.channel;
        EXPECT_EQ(s.f.io().uid, "40001") << c.channel;
    }
}

TEST(ChannelAdapters, TheStoredRegionIsSentAndSeveralRolesOpenTheRoleChoice) {
    for (int channel : {Channels::LENOVO_SERVER, Channels::YYH_SERVER, Channels::BAIDU_SERVER, Channels::MI_SERVER}) {
        // Each channel gets a text it can read. Lenovo has no separator and takes "u|t" whole as
        // its token.
        Store s(channel, channel == Channels::YYH_SERVER ? "0,t" : channel == Channels::BAIDU_SERVER ? "u,t" : "u|t",
                [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::REGION, "9"); });
        s.login();
        EXPECT_EQ(valueOf(s.f.pending(), "region"), "9");
        // With two roles nothing is chosen for the player. The roles reach the role choice
        // unchanged and in the same order, and no hand-over happens until one is picked.
        const json roles = json::array({role("1", "3"), role("2", "4")});
        s.f.answerRoles(roles);
        EXPECT_EQ(s.f.offeredRoles(), roles) << channel;
        EXPECT_FALSE(s.f.login().handedOver());
        // The choice is left to the player, under no frame.
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
}

TEST(ChannelAdapters, TheExtraSdkCallsOfSuccess) {
    {
        // Each block owns its Store, which is gone before the next one is set up, so the two
        // channels share no calls or requests.
        Store s(Channels::M360_SERVER, "tok");
        s.login();
        s.f.answerRoles(json::array({role("36001", "2")}));
        const auto* info = lastCall("setLoginInfo");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->args, json::array({"36001"}));
    }
    {
        Store s(Channels::YYH_SERVER, "0,tok");
        int restarts = 0;
        // Counts the restarts instead of carrying them out.
        s.f.engine->director().setRestartHandler([&] { ++restarts; });
        // Scripted before the login, so the answer is ready when the success registers the switch
        // entry. It then acts at once, as if the player had switched accounts.
        platform::NativeBridge::instance().script(NativeSide::Android, "com/morrowdale/games/keelhaven/YYHHelper",
                                                  "yyhswitch", {{true, nullptr, ""}, std::string("switched")});
        s.login();
        s.f.answerRoles(json::array({role("24001", "2")}));
        // The SDK's switch entry, registered after the login, restarts the
        // client at the end of the frame.
        s.f.engine->director().step(1.0f / 30);
        EXPECT_EQ(restarts, 1);
    }
}

// The build runs on Baidu, so calls made for Huawei must reach no native method, while the same
// call for Baidu does.
TEST(ChannelAdapters, BaiduHuaweiAndOppoActOnlyOnTheirOwnChannel) {
    Store s(Channels::BAIDU_SERVER, "u,t");
    auto& a = ChannelAdapters::instance();
    int logins = 0;
    // The two functions are kept even though the channel differs and no SDK call follows; only the
    // native side is held back.
    a.LoginRequest(Channels::HUAWEI_SERVER, [](long long) {}, [&] { ++logins; });
    EXPECT_TRUE(a.hasKeptFunctions(Channels::HUAWEI_SERVER));
    EXPECT_TRUE(s.methods().empty());
    a.Logout(Channels::HUAWEI_SERVER);
    a.pay(Channels::HUAWEI_SERVER, CashRow{3, "Gems", "6", 0, 60});
    EXPECT_TRUE(s.methods().empty());
    // On its own channel: the login, then the logout entry; the reporter and
    // the login function handed in serve the reply.
    std::vector<long long> reported;
    a.LoginRequest(Channels::BAIDU_SERVER, [&](long long code) { reported.push_back(code); }, [&] { ++logins; });
    EXPECT_EQ(s.methods(), (std::vector<std::string>{"login", "registLogoutCall"}));
    // The refusing code goes to the reporter that was handed in, which is why no toast appears.
    s.f.answerJson({{"code", 5}});
    EXPECT_EQ(reported, (std::vector<long long>{5}));
    EXPECT_TRUE(s.f.toasts().empty());
    // A second result without a new LoginRequest: the functions kept from the first one outlast
    // the refused reply and serve this one too.
    a.onLoginResult(Channels::BAIDU_SERVER, "u,t");
    s.f.answerRoles(json::array({role("15001", "2")}));
    // The count covers the whole test, so 1 also proves that neither the Huawei request nor the
    // refused Baidu reply ran the login function.
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(s.f.login().handedOver());  // the handed-in function is the hand-over
}

// Compares each store's order in full or by its main fields. The stores differ in the price's
// form, the order number's pattern and whether the values go as JSON or as separate arguments.
TEST(ChannelAdapters, PurchasesBuildTheStoresOrders) {
    using namespace Channels;
    const CashRow row{3, "Gems", "6", 0, 60};
    // Pins everything an order number is built from: the player, the server time and the random
    // draw. A draw from 1 up gives 1 + 6 = 7, the last part of "42_op_5_3_unknown_7", after uid,
    // openid, region and item id.
    auto setUp = [](Store& s) {
        s.f.io().uid = "42";
        s.f.io().openid = "op";
        s.f.io().region = "5";
        PlayerOptData::instance().setServerTime(1700000000);
        AppEnvironment::instance().random = [](int lo, int) { return lo + 6; };
        s.f.store().setStringForKey(LoginSystem::REGIONNAME, "");
    };
    {
        Store s(KS_SERVER, std::nullopt);
        setUp(s);
        // Recharge looks the item up by its id, so before the catalogue is filled the id 3 leads
        // to no native call.
        PaySystem::instance().Recharge(3);  // no catalogue row: nothing
        EXPECT_TRUE(s.methods().empty());
        s.f.catalogue({row});
        PaySystem::instance().Recharge(3);
        const auto* pay = lastCall("Pay");
        ASSERT_NE(pay, nullptr);
        // Parsed back into JSON before comparing, so the order of the keys in the text does not
        // matter. The price text "6" becomes 600, a hundred times the number.
        json order = json::parse(pay->args[0].get<std::string>());
        EXPECT_EQ(order, (json{{"itemid", 3}, {"price", 600}, {"sid", "5"}, {"sname", ""},
                               {"cpparam", "42_op_5_3_unknown_7"}}));
    }
    {
        Store s(LENOVO_SERVER, std::nullopt);
        setUp(s);
        ChannelAdapters::instance().pay(LENOVO_SERVER, row);
        const auto* pay = lastCall("pay");
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(pay->args, json::array({"1700000000_427", 3, 600, "42_op_5_3_unknown_7"}));
        // JNI finds a method by its exact signature, so the text is checked as well. Its five
        // parameters end in an int that has no entry in args, which lists the four order values.
        EXPECT_EQ(pay->signature, "(Ljava/lang/String;IILjava/lang/String;I)V");
    }
    {
        Store s(M360_SERVER, std::nullopt);
        setUp(s);
        // The host must be merged before pay() runs. It is joined to the path as it stands, with
        // no scheme added.
        platform::BuildSettings::instance().merge({{"pay", {{"qihooNotifyHost", "pay.example"}}}});
        ChannelAdapters::instance().pay(M360_SERVER, row);
        json order = json::parse(lastCall("pay")->args[0].get<std::string>());
        EXPECT_EQ(order["payUrl"], "pay.example/qihoo/payCallback");
        EXPECT_EQ(order["pPrice"], 600);
        EXPECT_EQ(order["oId"], "1700000000_42_op");
        EXPECT_EQ(order["ext2"], "");
    }
    {
        Store s(YYH_SERVER, std::nullopt);
        setUp(s);
        ChannelAdapters::instance().pay(YYH_SERVER, row);
        json order = json::parse(lastCall("Pay")->args[0].get<std::string>());
        EXPECT_EQ(order, (json{{"waresid", 3}, {"price", 600}, {"order", "1700000000_42_op"},
                               {"extra", "42_op_5_3_unknown_7"}}));
    }
    {
        // Baidu: the price text as given, the stored server in the payload,
        // and the pay-result entry that hides the frame.
        Store s(BAIDU_SERVER, std::nullopt, [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::REGION, "8"); });
        setUp(s);
        // The entry is answered as soon as it is registered, so the frame raised below is already
        // down when pay() returns.
        platform::NativeBridge::instance().script(NativeSide::Android, "com/morrowdale/games/keelhaven/BaiduHelper",
                                                  "registPayCall", {{true, nullptr, ""}, std::string("done")});
        LoadingFrame::instance().LoadingFrame_Show();
        ChannelAdapters::instance().pay(BAIDU_SERVER, row);
        // The result entry has to be registered before the purchase starts, so the order of the
        // two calls is part of the check.
        EXPECT_EQ(s.methods(), (std::vector<std::string>{"registPayCall", "pay"}));
        // The payload names server 8 from the store, not region 5 from the connection settings.
        // The price stays the text "6" and is not multiplied.
        EXPECT_EQ(lastCall("pay")->args, json::array({"6", "1700000000427", "42_op_8_3_unknown_7"}));
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
    {
        Store s(OPPO_SERVER, std::nullopt);
        setUp(s);
        ChannelAdapters::instance().pay(OPPO_SERVER, row);
        // Here the region comes from the connection settings: 5 ends the order number and stands
        // in the payload.
        EXPECT_EQ(lastCall("pay")->args, json::array({"6", "1700000000_42_op_5", "Gems", "42_op_5_3_unknown_7"}));
    }
}

// An operation that quits ends the director's loop at once, while a restart waits for the end of a
// frame. The checks before and after step() tell the two apart.
TEST(ChannelAdapters, AccountOperationsRestartOrEndTheClient) {
    enum class Ends { Restart, Quit };
    const struct {
        const char* what;
        std::function<void(Store&)> act;
        Ends ends;
    } cases[] = {
        {"KS account switch", [](Store&) { ChannelAdapters::instance().SwitchRequestForKS(); }, Ends::Restart},
        {"KS exit", [](Store&) { ChannelAdapters::instance().ExitRequestForKS(); }, Ends::Quit},
        // The 360 exit of the back key, as the scenes call it.
        {"360 back key", [](Store&) { places::open(ports::QiHooExit{}); }, Ends::Quit},
        {"YYH logout", [](Store&) { ChannelAdapters::instance().yyhloginout(); }, Ends::Quit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All four operations run on a KS build, so the 360 exit and the YYH logout are shown to
        // act without being on their own channel.
        Store s(Channels::KS_SERVER, std::nullopt);
        auto& director = s.f.engine->director();
        int restarts = 0;
        director.setRestartHandler([&] { ++restarts; });
        auto& b = platform::NativeBridge::instance();
        // All three answers are scripted for every row, and their text does not matter. The YYH
        // logout has none here and must quit without one.
        const platform::NativeBridge::Scripted answers{{true, nullptr, ""}, std::string("any")};
        b.script(NativeSide::Android, "com/morrowdale/games/keelhaven/KSHelper", "SwitchAccount", answers);
        b.script(NativeSide::Android, "com/morrowdale/games/keelhaven/KSHelper", "ExitGame", answers);
        b.script(NativeSide::Android, "com/morrowdale/games/qihoo/QihooHelper", "sdkExit", answers);
        c.act(s);
        EXPECT_EQ(director.isEnded(), c.ends == Ends::Quit) << "the director's loop ends: the client quits";
        director.step(1.0f / 30);
        EXPECT_EQ(restarts, c.ends == Ends::Restart ? 1 : 0) << "the client starts again";
    }
    Store s(Channels::KS_SERVER, std::nullopt);
    auto& b = platform::NativeBridge::instance();
    auto& a = ChannelAdapters::instance();
    // The 360 switch feeds the new account's token into the 360 login road.
    b.script(NativeSide::Android, "com/morrowdale/games/qihoo/QihooHelper", "switchAccount",
             {{true, nullptr, ""}, std::string("new-token")});
    a.SwitchRequestForQiHoo360();
    // One request proves that the switched account goes straight on to the server, with no second
    // press of login.
    ASSERT_EQ(s.f.unanswered.size(), 1u);
    EXPECT_EQ(valueOf(s.f.pending(), "token"), "new-token");
}

TEST(ChannelAdapters, OppoSendsRegionNameAndLevel) {
    Store s(Channels::OPPO_SERVER, std::nullopt);
    s.f.io().region = "3";
    ChannelAdapters::instance().sendUserInfo();
    const auto* call = lastCall("sendUserInfo");
    ASSERT_NE(call, nullptr);
    // With no player loaded the name is empty, and the level goes out as the text "0", not as a
    // number.
    EXPECT_EQ(call->args, json::array({"3", "", "0"}));
}
