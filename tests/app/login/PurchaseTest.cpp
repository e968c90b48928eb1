// Purchases: prices in minor units, the pending-order store, the roads of
// the dispatcher, and the Google Play verification with its pending orders.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "LoginFixture.h"
#include "platform/Log.h"
#include "app/login/AccountSignIns.h"
#include "app/shell/core/Channels.h"
#include "app/login/PaySystem.h"
#include "app/login/screens/AccountPanels.h"
#include "engine/Label.h"
#include "app/login/Price.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/Alerts.h"
#include "app/base/AppEnvironment.h"
#include "app/models/ServerClock.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;
using platform::NativeSide;

namespace {

// Flattens each call on one Android helper into "method arg arg", in call order. Text goes in
// without quotes and other values as JSON, so a text 99 and a number 99 look alike here. An empty
// text argument leaves two spaces in a row.
std::vector<std::string> androidCalls(const std::string& cls) {
    std::vector<std::string> out;
    for (const auto& c : platform::NativeBridge::instance().calls())
        if (c.side == NativeSide::Android && c.className == "com/morrowdale/games/keelhaven/" + cls) {
            std::string line = c.method;
            for (const auto& a : c.args) line += " " + (a.is_string() ? a.get<std::string>() : a.dump());
            out.push_back(line);
        }
    return out;
}

// The last two fields are the month card's day limit and the diamonds. Row 7 has a limit of 5
// days, which the recharge checks compare with the days the player has left.
void catalogue(LoginFixture& f) {
    f.catalogue({{3, "Gems", "0.99", 0, 60}, {5, "Chest", "6", 0, 300}, {7, "Month card", "4.99", 5, 0}});
}

}  // namespace

TEST(Price, MinorUnitsFromTheDecimalText) {
    // A missing fraction counts as zero ("6" is 600), one digit means tenths ("1.5" is 150), and a
    // third digit rounds ("4.999" is 500). Empty text, letters, a second point or a sign give no
    // value instead of 0, so a bad price cannot pass for a free product.
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"0.99", 99}, {"6", 600},   {"1.5", 150}, {"19.99", 1999}, {"0.07", 7}, {"4.999", 500},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"-1", std::nullopt}, {".5", 50},
    };
    for (const auto& [text, minor] : cases) EXPECT_EQ(price::minorUnits(text), minor) << text;
    // Prices that arrive as numbers: 0.99 * 100 truncates to 98 in floating
    // point; through the shortest decimal text it is 99.
    for (const auto& [number, minor] : std::vector<std::pair<double, long long>>{
             {0.99, 99}, {4.99, 499}, {19.99, 1999}, {6.0, 600}, {0.29, 29}, {1.15, 115}, {9.95, 995}})
        EXPECT_EQ(price::minorUnits(price::decimalText(number)), minor) << number;
    // text() drops trailing zeros, so 600 becomes "6" and 150 becomes "1.5". twoDecimals() keeps
    // both digits for receivers that want a fixed form.
    EXPECT_EQ(price::text(99), "0.99");
    EXPECT_EQ(price::text(600), "6");
    EXPECT_EQ(price::text(150), "1.5");
    EXPECT_EQ(price::twoDecimals(600), "6.00");
    EXPECT_EQ(price::twoDecimals(7), "0.07");
}

TEST(PendingOrders, OneRecordPerOrderAndTheOldListsReadOnce) {
    LoginFixture f;
    PendingOrders orders("INCOMPLETE_ORDERS_1");
    // The purchase data holds a "|", the character that separates entries in the old lists below,
    // so a record must not be split at it.
    EXPECT_TRUE(orders.add({"A", "sa", "{\"x\":\"a|b\"}", ""}));
    EXPECT_TRUE(orders.add({"B", "sb", "ob", "gift-X"}));
    // The order id alone decides what a duplicate is. A second "A" is refused even with another
    // signature, and the first record stays.
    EXPECT_FALSE(orders.add({"A", "again", "", ""}));
    // Purchase data without an order id is kept by its signature.
    EXPECT_TRUE(orders.add({"", "s", "o", ""}));
    EXPECT_FALSE(orders.add({"", "s", "o2", ""}));
    // With neither an order id nor a signature there is nothing to find the record by later, so it
    // is refused.
    EXPECT_FALSE(orders.add({"", "", "o", ""}));
    EXPECT_FALSE(orders.remove("")) << "an empty id names no order";
    // Removing by the whole order falls back to the signature when the id is empty, which the
    // overload that takes just an id cannot do.
    EXPECT_TRUE(orders.remove(PendingOrder{"", "s", "", ""}));
    EXPECT_TRUE(orders.remove("A"));
    EXPECT_FALSE(orders.remove("A"));
    EXPECT_EQ(orders.all(), (std::vector<PendingOrder>{{"B", "sb", "ob", "gift-X"}}));

    // The old format is four parallel lists in which position ties the parts together and "|"
    // closes each entry. The gift list starts with an empty entry, so C gets no gift and D gets
    // "gd". Skipping empty entries would move the gift to the wrong order.
    f.store().setStringForKey("ids", "C|D|");
    f.store().setStringForKey("sigs", "sc|sd|");
    f.store().setStringForKey("origs", "oc|od|");
    f.store().setStringForKey("gifts", "|gd|");
    PendingOrders old("INCOMPLETE_ORDERS_2");
    old.adoptOldLists("ids", "sigs", "origs", "gifts");
    EXPECT_EQ(old.all(), (std::vector<PendingOrder>{{"C", "sc", "oc", ""}, {"D", "sd", "od", "gd"}}));
    // The list of ids is emptied once it is taken over, so a later start does not bring back
    // orders that were settled in between.
    EXPECT_EQ(f.stored("ids"), "");
}

TEST(PaySystem, ChecksBeforeAnyRoad) {
    LoginFixture::Options o;
    o.channel = 12;  // UC: an SDK road
    LoginFixture f(o);
    loadShippedTexts({"panel_vippay_"});
    auto& pay = PaySystem::instance();
    catalogue(f);
    f.io().uid = "20001";
    // Row 7 allows a new card only below its limit of 5 days. With 5 days left it is refused and
    // the limit is named in the toast, and with 4 the purchase goes through.
    PlayerOptData::instance().setMonthCardDate(5);
    pay.Recharge(7);  // remaining days equal to the limit
    EXPECT_EQ(f.lastToast(), english("panel_vippay_monthLimit", {5LL}));
    EXPECT_TRUE(androidCalls("UCHelper").empty());
    PlayerOptData::instance().setMonthCardDate(4);
    pay.Recharge(7);
    // One purchase on this road makes three helper calls: info, price and pay. The number stays 3
    // after product 42, so a product outside the catalogue stops before the helper.
    EXPECT_EQ(androidCalls("UCHelper").size(), 3u);
    pay.Recharge(42);  // not offered
    EXPECT_EQ(androidCalls("UCHelper").size(), 3u);
    EXPECT_EQ(f.lastToast(), english("panel_vippay_store_unavailable"));
}

TEST(PaySystem, ABuildWithoutAStoreSaysSo) {
    LoginFixture::Options o;
    o.channel = Channels::DRUV_LOCAL_SERVER;
    LoginFixture f(o);
    loadShippedTexts({"panel_vippay_"});
    catalogue(f);
    // Product 3 is in the catalogue, so the toast comes from the channel having no road and not
    // from a missing product.
    PaySystem::instance().Recharge(3);
    EXPECT_EQ(f.lastToast(), english("panel_vippay_store_unavailable"));
}

TEST(PaySystem, VisitorWithoutDeviceIdMustBindFirstOnTheAppStore) {
    LoginFixture::Options o;
    o.channel = Channels::APPSTORE_SERVER;
    // An account counts as a visitor when its openid equals the stored visitor openid. No device
    // id is set at this point, which is what sends the purchase to the bind panel.
    o.seed = [](platform::KeyValueStore& kv) {
        kv.setStringForKey(LoginSystem::OPENID, "v-1");
        kv.setStringForKey(LoginSystem::OPENID_VISITOR, "v-1");
    };
    LoginFixture f(o);
    loadShippedTexts({"panel_vippay_", "panel_passwordlogin_"});
    auto& pay = PaySystem::instance();
    catalogue(f);
    pay.Recharge(3);
    // The visitor is sent to bind a mail first, told why; nothing is bought.
    ASSERT_TRUE(RegistBindEmailPanel::isOpen()) << "the visitor is sent to bind a mail first";
    // The cast gives null both when the child is absent and when it is no label, so the assertion
    // below covers the two before the text is read.
    auto* title = dynamic_cast<engine::Label*>(RegistBindEmailPanel::panel()->layout->getChild("txt_title").get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), english("panel_passwordlogin_txt_bind_email_tip4"));
    EXPECT_TRUE(f.toasts().empty());
    EXPECT_TRUE(f.unanswered.empty());
    RegistBindEmailPanel::close();
    // With a device id the purchase goes on to the App Store, which no build
    // of this client carries: the player hears that the store is unavailable,
    // and nothing waits for a purchase.
    StartupGlobals::instance().VISITOR_IMEI = "idfa-1";
    // Taken after the first attempt, so the comparison at the end sees just the calls that the
    // second purchase adds.
    const auto callsBefore = platform::NativeBridge::instance().calls().size();
    pay.Recharge(3);
    EXPECT_EQ(f.lastToast(), english("panel_vippay_store_unavailable"));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(platform::NativeBridge::instance().calls().size(), callsBefore);
}

TEST(PaySystem, SdkRoadsHandTheOrderPayloadAndThePriceText) {
    struct Case {
        int channel;
        const char* cls;
        std::vector<std::string> calls;
    };
    // The payload joins uid, openid, region, product id, device type and origin. Region and
    // product are both 3 here, so the two threes stand for different things.
    const std::string payload = "20001_acc-1_3_3_unknown_7";
    // The order of the calls is part of the contract: the helper is given its info before the call
    // that pays. Road 22 first asks for the SDK version, and without the answer "new" it takes the
    // old sequence.
    const Case cases[] = {
        {12, "UCHelper", {"ucSetInfo " + payload, "ucSetPrice 0.99", "ucSdkPay"}},
        {14, "MIHelper", {"setPayCpUserInfo " + payload, "pay 0.99"}},
        {17, "DLHelper", {"setPayCpUserInfo " + payload, "pay 0.99"}},
        {22, "AnZHelper", {"getSDKVer", "setPayCpUserInfo " + payload, "setPayProductname Gems", "pay 0.99"}},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.channel = c.channel;
        LoginFixture f(o);
        catalogue(f);
        f.io().uid = "20001";
        f.io().openid = "acc-1";
        f.io().region = "3";
        PaySystem::instance().Recharge(3);
        EXPECT_EQ(androidCalls(c.cls), c.calls) << c.channel;
    }
    // The new AnZhi SDK gets the amount in whole hundredths: 0.99 is 99.
    LoginFixture::Options o;
    o.channel = 22;
    o.bridge = [](platform::NativeBridge& b) {
        b.script(NativeSide::Android, "com/morrowdale/games/keelhaven/AnZHelper", "getSDKVer", {{true, "new", ""}, {}});
    };
    LoginFixture f(o);
    catalogue(f);
    PaySystem::instance().Recharge(3);
    auto calls = platform::NativeBridge::instance().calls();
    ASSERT_EQ(calls.back().method, "pay");
    // The new SDK takes one argument, a text that holds the whole order as JSON, so it has to be
    // parsed before its fields can be checked.
    json order = json::parse(calls.back().args[0].get<std::string>());
    EXPECT_EQ(order["amount"], 99);
    EXPECT_EQ(order["productCode"], 3);
}

TEST(PaySystem, BillNumberRoads) {
    // PP: the price and name of the product the bill names.
    {
        LoginFixture::Options o;
        o.channel = 10;
        LoginFixture f(o);
        catalogue(f);
        PaySystem::instance().Recharge(3);
        EXPECT_EQ(f.pending().path, "pp/billno");
        EXPECT_EQ(keysOf(f.pending()),
                  (std::vector<std::string>{"openid", "region", "uid", "deviceType", "itemId", "origin"}));
        // While a bill number is on its way a further tap sends nothing, so the answer that comes
        // cannot be taken for another request's.
        PaySystem::instance().Recharge(3);  // one bill number at a time
        EXPECT_EQ(f.unanswered.size(), 1u);
        // The bill names product 5 although product 3 was tapped. What is paid follows the bill:
        // name Chest and price 6.0, not Gems and 0.99.
        f.answerJson({{"code", 0}, {"content", {{"billno", "B-1"}, {"itemId", "5"}}}});
        auto calls = platform::NativeBridge::instance().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().method, "exchangeGoods");
        EXPECT_EQ(calls.back().args["billNO"], "B-1");
        EXPECT_EQ(calls.back().args["name"], "Chest");
        EXPECT_DOUBLE_EQ(calls.back().args["price"].get<double>(), 6.0);
        // The answer clears the waiting state. If it stayed set, the next recharge on this road
        // would be held back like the second tap above.
        EXPECT_FALSE(PaySystem::instance().billNumberPending());
    }
    // Gionee: a failed bill number hides the frame it raised and says why.
    for (const auto& [err, body, toast] : std::vector<std::tuple<int, std::string, std::string>>{
             {7, "", "login_txt_error"}, {0, "oops", "login_txt_error_3"}, {0, R"({"code":4})", "login_txt_web_error_10"},
             {0, R"({"code":0})", "login_txt_error_3"}}) {
        LoginFixture::Options o;
        o.channel = 20;
        LoginFixture f(o);
        catalogue(f);
        PaySystem::instance().Recharge(3);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
        EXPECT_EQ(f.pending().path, "gionee/billno");
        // A transport error, unreadable text, a refusal and a code 0 without content all count as
        // failures. The last gets the same toast as unreadable text, since there is no bill number
        // to pay with.
        f.answer(err, body);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << body;
        EXPECT_EQ(f.lastToast(), toast) << body;
        // Without a bill number the SDK must not start, or the player could pay for an order the
        // server does not know.
        EXPECT_TRUE(androidCalls("JinliHelper").empty());
    }
}

namespace {

// Channel ids that only their builds carry, each taken by its own road.
using Road = std::optional<int> StartupGlobals::*;

// Keeps each call's arguments as one JSON dump. The library sorts object keys when it dumps, so
// expected texts built with dump() match whatever order their keys were written in.
std::vector<std::string> iosCalls(const std::string& cls) {
    std::vector<std::string> out;
    for (const auto& c : platform::NativeBridge::instance().calls())
        if (c.side == NativeSide::Ios && c.className == cls) out.push_back(c.method + " " + c.args.dump());
    return out;
}

// One made-up id serves all these roads. A test gives it to the build's channel and, through
// role(), to the one road it wants taken.
constexpr int kBuildChannel = 9001;

LoginFixture::Options buildChannel() {
    LoginFixture::Options o;
    o.channel = kBuildChannel;
    return o;
}

// Prepares a player with a catalogue and a pay address. The road is a pointer to a member of the
// globals: when given, that member is set to the build's channel, so the dispatcher finds a match.
// Null leaves the roads as they are, for channels that have a fixed id.
void role(LoginFixture& f, Road road = nullptr) {
    if (road) StartupGlobals::instance().*road = kBuildChannel;
    catalogue(f);
    f.io().uid = "20001";
    f.io().openid = "acc-1";
    f.io().region = "3";
    StartupGlobals::instance().PayURL = "http://web.test/pay/";
}

}  // namespace

TEST(PaySystem, TheRoadsOfChannelsOnlyTheirBuildsCarry) {
    const std::string payload = "20001_acc-1_3_3_unknown_7";
    struct Case {
        Road road;
        const char* cls;
        std::vector<std::string> calls;
    };
    // The last Coolpad call joins the channel and the server time. The expected text is made here,
    // before the purchase runs, so serverNow() has to give the same value both times.
    const Case cases[] = {
        {&StartupGlobals::XUNLEI_SERVER, "MIHelper", {"setPayCpUserInfo " + payload, "pay 0.99"}},
        {&StartupGlobals::MUZHIWAN_SERVER, "MZWHelper",
         {"setPayCpUserInfo " + payload, "setPayProductname Gems", "pay 0.99"}},
        {&StartupGlobals::COOLPAD_SERVER, "CoolpadHelper",
         {"CoolPadSetInfo " + payload, "CoolPadSetPrice 0.99", "CoolPadSetWaresid 3",
          "CoolPadSetpayurl http://web.test/pay/coolpad/payCallback", "CoolPadSdkPay 9001_" + std::to_string(serverNow())}},
        // Products of the operator's catalogue (1 to 7) wait for their bill number first.
        {&StartupGlobals::ANDGAME_SERVER, "AndgameHelper", {}},
    };
    for (const auto& c : cases) {
        LoginFixture f(buildChannel());
        role(f, c.road);
        PaySystem::instance().Recharge(3);
        // For the ANDGAME entry an empty list is the right result: product 3 first asks for its
        // bill number, and nothing in this loop answers.
        EXPECT_EQ(androidCalls(c.cls), c.calls) << c.cls;
        EXPECT_TRUE(f.toasts().empty()) << c.cls;
    }
    // Tongbu: its order number is the server time and the uid, written together.
    LoginFixture f(buildChannel());
    role(f, &StartupGlobals::TB_SERVER);
    PaySystem::instance().Recharge(3);
    // Time and uid are written without a separator, so the order number is the time's digits
    // followed directly by 20001. No server is asked for it.
    EXPECT_EQ(iosCalls("TbHelper"),
              (std::vector<std::string>{"pay " + json{{"billno", std::to_string(serverNow()) + "20001"}, {"price", "0.99"}, {"payDes", payload}}.dump()}));
    EXPECT_TRUE(f.unanswered.empty());
}

TEST(PaySystem, TheChinaMobileRoadAsksABillNumberForItsOwnProducts) {
    LoginFixture f(buildChannel());
    loadShippedTexts({"login_txt_"});
    role(f, &StartupGlobals::ANDGAME_SERVER);
    // Product 8 is added because the dispatcher treats it differently from 1 to 7, and the shared
    // catalogue has no such row.
    f.catalogue({{3, "Gems", "0.99", 0, 60}, {7, "Month card", "4.99", 5, 0}, {8, "Chest", "6", 0, 300}});
    PaySystem::instance().Recharge(7);
    ASSERT_EQ(f.unanswered.size(), 1u);
    EXPECT_EQ(f.pending().path, "chinamobile/billno");
    EXPECT_EQ(keysOf(f.pending()), (std::vector<std::string>{"userInfo"}));
    // The request's user info ends in 0 where the payload for the SDK ends in 7. The other parts
    // are the same, so one text cannot serve both.
    EXPECT_EQ(valueOf(f.pending(), "userInfo"), "20001_acc-1_3_7_unknown_0");
    f.answerJson({{"code", 0}, {"content", {{"billno", "B-7"}}}});
    const std::string payload = "20001_acc-1_3_7_unknown_7";
    // Each purchase on this road makes six helper calls. The later checks count on that: 12 calls
    // after the second purchase, with entries 6 and 11 as its first and last, and 18 after the
    // third.
    EXPECT_EQ(androidCalls("AndgameHelper"),
              (std::vector<std::string>{"AndGameSetAccountInfo B-7", "AndGameSetAccountAliPayInfo " + payload,
                                        "AndGameSetInfo Month card", "AndGameSetpayurl http://web.test/pay/alipay/payCallback",
                                        "AndGameSetPrice 4.99", "pay 7"}));
    // A list that holds the one bill is read as that bill; a list of two starts nothing.
    PaySystem::instance().Recharge(3);
    f.answerJson({{"code", 0}, {"content", json::array({{{"billno", "B-3"}}})}});
    auto paid = androidCalls("AndgameHelper");
    ASSERT_EQ(paid.size(), 12u);
    EXPECT_EQ(paid[6], "AndGameSetAccountInfo B-3");
    EXPECT_EQ(paid[11], "pay 3");
    PaySystem::instance().Recharge(3);
    // With two bills there is no telling which belongs to the purchase, so none is paid, and the
    // number of calls stays 12.
    f.answerJson({{"code", 0}, {"content", json::array({{{"billno", "B-5"}}, {{"billno", "B-6"}}})}});
    EXPECT_EQ(androidCalls("AndgameHelper").size(), 12u);
    EXPECT_TRUE(f.toasts().empty());
    // An unreachable service is told with its code; a refusal starts nothing.
    PaySystem::instance().Recharge(3);
    f.answer(7, "");
    EXPECT_EQ(f.lastToast(), english("login_txt_error_3", {7LL}));
    PaySystem::instance().Recharge(3);
    f.answerJson({{"code", 4}});
    // Still the single toast of the unreachable service: the refusal with code 4 adds none, and
    // the SDK is not started.
    EXPECT_EQ(f.toasts().size(), 1u);
    EXPECT_EQ(androidCalls("AndgameHelper").size(), 12u);
    // Product 8 goes to the SDK at once, its account info the time, uid and a draw.
    AppEnvironment::instance().random = [](int, int) { return 42; };
    PaySystem::instance().Recharge(8);
    EXPECT_TRUE(f.unanswered.empty());
    auto calls = androidCalls("AndgameHelper");
    ASSERT_EQ(calls.size(), 18u);
    // The info is the time, uid and draw without separators, then an underscore and the usual
    // payload. "2000142" is therefore uid 20001 followed by 42.
    EXPECT_EQ(calls[12], "AndGameSetAccountInfo " + std::to_string(serverNow()) + "2000142_20001_acc-1_3_8_unknown_7");
    EXPECT_EQ(calls[17], "pay 8");
}

TEST(PaySystem, TheKuaiyongRoadPaysWithTheNameAndPriceItKeptForTheBill) {
    LoginFixture f(buildChannel());
    role(f, &StartupGlobals::KY_SERVER);
    PaySystem::instance().Recharge(5);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    EXPECT_EQ(f.pending().path, "kuaiyong/billno");
    EXPECT_EQ(valueOf(f.pending(), "itemId"), "5");
    // The answer holds nothing but the bill number, so name and price must come from what was kept
    // at the tap. The catalogue's "6" is sent as "6.00".
    f.answerJson({{"code", 0}, {"content", {{"billno", "B-3"}}}});
    EXPECT_EQ(iosCalls("KyHelper"), (std::vector<std::string>{
                                        "pay " + json{{"billno", "B-3"}, {"name", "Chest"}, {"price", "6.00"}}.dump()}));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << "the frame closes a second later";
    ASSERT_FALSE(f.scheduled.empty());
    // The SDK has been called, but the frame is left up for one more second by a timer. Firing the
    // newest timer stands in for that second.
    EXPECT_DOUBLE_EQ(f.scheduled.back(), 1.0);
    f.fireTimer(f.timers.size() - 1);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

TEST(PaySystem, TheKuaiyongRoadKeepsTheFirstProductUntilItsBillIsSettled) {
    LoginFixture f(buildChannel());
    role(f, &StartupGlobals::KY_SERVER);
    PaySystem::instance().Recharge(5);
    // A second tap while the bill is on its way, and again while it is paid,
    // changes nothing: the bill is paid for the product it was asked for.
    PaySystem::instance().Recharge(3);
    // The tap on product 3 sends no second request and must not replace the kept product either.
    // Otherwise bill B-3, asked for the Chest, would be paid with the name and price of Gems.
    EXPECT_EQ(f.unanswered.size(), 1u);
    f.answerJson({{"code", 0}, {"content", {{"billno", "B-3"}}}});
    PaySystem::instance().Recharge(3);
    EXPECT_TRUE(f.unanswered.empty());
    const std::string paidChest = "pay " + json{{"billno", "B-3"}, {"name", "Chest"}, {"price", "6.00"}}.dump();
    EXPECT_EQ(iosCalls("KyHelper"), std::vector<std::string>{paidChest});
    // The timer does more than close the frame: it also frees the road. Until it fires, the
    // payment counts as running and taps are ignored.
    f.fireTimer(f.timers.size() - 1);
    // Settled: the next tap buys its own product.
    PaySystem::instance().Recharge(3);
    ASSERT_EQ(f.unanswered.size(), 1u);
    EXPECT_EQ(valueOf(f.pending(), "itemId"), "3");
    // A bill that does not come frees the road as well.
    f.answerJson({{"code", 4}});
    // A refused bill never reaches the SDK, so there is no timer to wait for: the frame goes and
    // the road is free at once.
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    PaySystem::instance().Recharge(3);
    ASSERT_EQ(f.unanswered.size(), 1u);
    f.answerJson({{"code", 0}, {"content", {{"billno", "B-4"}}}});
    auto calls = iosCalls("KyHelper");
    // Three bills were asked for but two payments made, as the refused one left no call behind.
    ASSERT_EQ(calls.size(), 2u);
    const std::string paidGems = "pay " + json{{"billno", "B-4"}, {"name", "Gems"}, {"price", "0.99"}}.dump();
    EXPECT_EQ(calls[1], paidGems);
}

TEST(PaySystem, TheTencentOrderAnswersEachOfItsResults) {
    struct Case {
        const char* what;
        int err;
        std::string body;
        bool frameStays;
        const char* toast;  // its text key, "" for none
        LangArg arg;        // the toast's argument, none when empty
        bool asksToSignInAgain;
    };
    // A default LangArg holds std::monostate, which the check below reads as "this text takes no
    // argument".
    const LangArg none;
    // An unreachable service is the one case that leaves the frame up without a toast. Result 1018
    // means an expired sign-in whether it comes as a number or as text. Other results go into the
    // toast as they came: 5 as a number, "busy" as text and null as the word "null".
    const Case cases[] = {
        {"unreachable", 7, "", true, "", none, false},
        {"unreadable", 0, "oops", false, "panel_vippay_data_error", none, false},
        {"refused", 0, R"({"code":2})", false, "panel_vippay_data_error", none, false},
        {"sign-in expired", 0, R"({"code":0,"content":{"ret":1018}})", false, "", none, true},
        {"sign-in expired, as text", 0, R"({"code":0,"content":{"ret":"1018"}})", false, "", none, true},
        {"other result", 0, R"({"code":0,"content":{"ret":5}})", false, "panel_vippay_code", 5LL, false},
        // A result that is no number is told as it came, and the frame goes.
        {"result of words", 0, R"({"code":0,"content":{"ret":"busy"}})", false, "panel_vippay_code",
         std::string("busy"), false},
        {"empty result", 0, R"({"code":0,"content":{"ret":null}})", false, "panel_vippay_code", std::string("null"),
         false},
        // The order is made, but no payment SDK answers on the desktop.
        {"no SDK", 0, R"({"code":0,"content":{"ret":0,"url_params":"p=1"}})", false, "panel_vippay_store_unavailable",
         none, false},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.channel = Channels::TENCETN_SERVER;
        LoginFixture f(o);
        loadShippedTexts({"panel_vippay_"});
        role(f);
        PaySystem::instance().Recharge(3);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << c.what;
        ASSERT_EQ(f.pending().path, "tencent/balance") << c.what;
        EXPECT_EQ(valueOf(f.pending(), "sale"), "0.99") << c.what;
        f.answer(c.err, c.body);
        EXPECT_EQ(LoadingFrame::instance().shown() != LoadingFrame::Kind::None, c.frameStays) << c.what;
        // An empty key must not be looked up, so it maps to an empty toast. Otherwise the text is
        // filled in with or without its argument, as the case says.
        const std::string toast = std::string(c.toast).empty()                   ? std::string{}
                                  : std::holds_alternative<std::monostate>(c.arg) ? english(c.toast)
                                                                                  : english(c.toast, {c.arg});
        EXPECT_EQ(f.lastToast(), toast) << c.what;
        EXPECT_EQ(Alerts::instance().dialogOpen(), c.asksToSignInAgain) << c.what;
        if (c.asksToSignInAgain) {
            EXPECT_EQ(Alerts::instance().openRequest()->text, english("panel_vippay_payToken"));
            // Confirming the dialog signs the player out through the helper. That is its only
            // call, so no payment was tried with the expired sign-in.
            Alerts::instance().pressOk();
            EXPECT_EQ(androidCalls("TencentHelper"), (std::vector<std::string>{"loginOut"}));
        }
    }
    // With the SDK: the pay call takes the order's parameters, and the result
    // the SDK gives to the callback registered for it closes the frame.
    for (const bool sdkAnswers : {false, true}) {
        LoginFixture::Options o;
        o.channel = Channels::TENCETN_SERVER;
        o.platform = TargetPlatform::Android;
        o.bridge = [sdkAnswers](platform::NativeBridge& b) {
            const std::string cls = "com/morrowdale/games/keelhaven/TencentHelper";
            b.script(NativeSide::Android, cls, "pay", {{true, "", ""}, {}});
            if (sdkAnswers)
                b.script(NativeSide::Android, cls, "registPayCall", {{true, "", ""}, std::string("paid")});
        };
        LoginFixture f(o);
        role(f);
        PaySystem::instance().Recharge(3);
        f.answerJson({{"code", 0}, {"content", {{"ret", 0}, {"url_params", "p=1"}}}});
        // The callback is registered before pay is called, so a result that arrives at once still
        // finds a receiver.
        EXPECT_EQ(androidCalls("TencentHelper"), (std::vector<std::string>{"registPayCall", "pay p=1"}));
        EXPECT_EQ(LoadingFrame::instance().shown(),
                  sdkAnswers ? LoadingFrame::Kind::None : LoadingFrame::Kind::Framed)
            << "the frame waits for the payment's result";
        EXPECT_TRUE(f.toasts().empty());
    }
}

namespace {

// The US Google edition (login channel 302, pay channel 304) of role 20001.
LoginFixture::Options googleEdition() {
    LoginFixture::Options o;
    o.platform = TargetPlatform::Android;
    o.channel = 302;
    return o;
}

// Sets the pay channel, apart from login channel 302, the pay address and the role. The version
// code is filled in by hand, so it does not depend on an answer from the native shell.
void googlePay(LoginFixture& f) {
    StartupGlobals::instance().PAY_CHANNEL = 304;
    StartupGlobals::instance().PayURL = "http://web.test/pay/";
    f.io().uid = "20001";
    PlatformNewUSGoogle::instance().mainVersionCode = 2;
}

}  // namespace

TEST(GooglePlay, ReceiptsStayPendingUntilThePayServerDecides) {
    LoginFixture f(googleEdition());
    googlePay(f);
    f.io().openid = "acc-1";
    f.io().region = "3";
    auto& google = PlatformNewUSGoogle::instance();
    // The purchase data is JSON kept as text inside the outer JSON, so it is dumped first and put
    // in as a string. The developer payload carries the uid of the buying role, which the client
    // compares with the current one.
    auto receipt = [](const std::string& order, const std::string& payload) {
        json originals{{"orderId", order}, {"developerPayload", payload}};
        return json{{"signature", "sig-" + order}, {"originals", originals.dump()}, {"giftid", "g1"}}.dump();
    };
    auto pending = [&] {
        std::vector<std::string> ids;
        for (const auto& p : google.pendingOrders().all()) ids.push_back(p.orderId);
        return ids;
    };

    google.PayGoogleNewUSSuccessCallBack("0");  // the SDK's failure: nothing
    EXPECT_TRUE(f.unanswered.empty());
    // Payload 99999 is not the current uid 20001. The receipt is neither sent nor kept, so this
    // role cannot be given another role's purchase.
    google.PayGoogleNewUSSuccessCallBack(receipt("X", "99999"));  // another role's purchase
    EXPECT_TRUE(f.unanswered.empty());
    EXPECT_TRUE(pending().empty());

    google.PayGoogleNewUSSuccessCallBack(receipt("A", "20001"));
    google.PayGoogleNewUSSuccessCallBack(receipt("B", "20001"));
    google.PayGoogleNewUSSuccessCallBack(receipt("C", "20001"));
    // All three are stored before any answer has come, so a purchase survives if the client stops
    // while it is being verified.
    EXPECT_EQ(pending(), (std::vector<std::string>{"A", "B", "C"}));
    const SentRequest& r = f.pending();
    EXPECT_EQ(r.path, "pay/googleplay/payCallback");
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"channel", "login_channel", "uid", "openid", "region", "deviceType",
                                                   "origin", "signature", "signature_data", "giftid"}));
    // Answers go to the oldest request first, so these three meet A, B and C in turn. Just code 0
    // removes an order. A transport error and code 19 keep theirs, and each outcome gives the
    // helper a different call.
    f.answer(7, "");  // A: the pay server cannot be reached
    f.answerJson({{"code", 19}, {"content", {{"orderId", "B"}}}});  // B: refused, asked again later
    f.answerJson({{"code", 0}, {"content", {{"orderId", "C"}}}});   // C: accepted
    EXPECT_EQ(pending(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(androidCalls("GooglePlayHelper"),
              (std::vector<std::string>{"requestPayDelay", "payWebFailedWithOpt B", "payWebSuccess C"}));

    // The next login sends the pending ones again.
    google.handleIncompleteOrder(1);
    // One request goes out for each order still pending, A and B. C was accepted and is not sent
    // again.
    ASSERT_EQ(f.unanswered.size(), 2u);
    f.answerJson({{"code", 3}, {"content", {{"orderId", "A"}}}});  // an error: stays
    f.answerJson({{"code", 0}, {"content", {{"orderId", "B"}}}});
    EXPECT_EQ(pending(), (std::vector<std::string>{"A"}));
    // By now A is the sole order left, so one answer settles everything.
    google.handleIncompleteOrder(1);
    f.answerJson({{"code", 0}, {"content", {{"orderId", "A"}}}});
    EXPECT_TRUE(pending().empty());
}

TEST(GooglePlay, PurchaseDataWithoutAnOrderIdIsKeptUntilAccepted) {
    LoginFixture f(googleEdition());
    googlePay(f);
    auto& google = PlatformNewUSGoogle::instance();
    // Neither an order id nor a gift id is present. The record is kept with an empty order id and
    // is found by its signature, sig-1.
    const json originals{{"developerPayload", "20001"}, {"productId", "gems_1"}};
    google.PayGoogleNewUSSuccessCallBack(json{{"signature", "sig-1"}, {"originals", originals.dump()}}.dump());
    ASSERT_EQ(google.pendingOrders().all().size(), 1u);
    f.answer(7, "");  // the pay server cannot be reached: the purchase is not lost
    ASSERT_EQ(google.pendingOrders().all().size(), 1u);
    EXPECT_EQ(google.pendingOrders().all()[0].signature, "sig-1");
    google.handleIncompleteOrder(1);
    ASSERT_EQ(f.unanswered.size(), 1u);
    // GPA.1 matches no stored order id. The order is removed all the same, so the client must go
    // by the order it sent and not by the id in the answer alone.
    f.answerJson({{"code", 0}, {"content", {{"orderId", "GPA.1"}}}});  // the server's own id
    EXPECT_TRUE(google.pendingOrders().all().empty());
}

TEST(GooglePlay, GatesAskTheNativeShellOnce) {
    LoginFixture::Options o;
    o.platform = TargetPlatform::Android;
    o.bridge = [](platform::NativeBridge& b) {
        b.script(NativeSide::Android, "com/morrowdale/games/keelhaven/Keelhaven", "getMainVersionCode", {{true, 76, ""}, {}});
    };
    LoginFixture f(o);
    auto& google = PlatformNewUSGoogle::instance();
    EXPECT_TRUE(google.isShowAIHelp());
    EXPECT_EQ(google.mainVersionCode, 76);
    // The first gate fetched the version and left 76 in mainVersionCode. The second reads it from
    // there, so the bridge is asked once for the two.
    EXPECT_TRUE(google.isShowPayGiftAct());
    std::size_t asks = 0;
    for (const auto& c : platform::NativeBridge::instance().calls()) asks += c.method == "getMainVersionCode";
    EXPECT_EQ(asks, 1u);
}

TEST(PurchaseReports, PricesReachTheReportersInWholeHundredths) {
    LoginFixture::Options o;
    o.platform = TargetPlatform::Android;
    o.channel = 302;
    LoginFixture f(o);
    catalogue(f);
    f.io().uid = "20001";
    PlatformNewUSGoogle::instance().mainVersionCode = 2;
    // The product id is read under the key as it is spelled here, and both text and number are
    // accepted. Product 42 is not in the catalogue, so its order is reported with price 0, while
    // the failure text "0" reports nothing.
    PlatformNewUSGoogle::instance().PayAdjustTrackCallback(R"({"orderid":"GPA.1","produrctid":"3"})");
    PlatformNewUSGoogle::instance().PayAdjustTrackCallback(R"({"orderid":"GPA.2","produrctid":42})");
    PlatformNewUSGoogle::instance().PayAdjustTrackCallback("0");
    EXPECT_EQ(androidCalls("AdjustHelper"),
              (std::vector<std::string>{"setAdjustPrices GPA.1 0.99", "setAdjustPrices GPA.2 0"}));

    // Raised by hand so that the next check shows the unreadable answer taking it down.
    LoadingFrame::instance().LoadingFrame_Show();
    PlatformBrightloom::PlatformBrightloomPay("not json");
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // The price goes out as 99, the minor units of "0.99", with 60 for the diamonds of row 3. The
    // second argument is empty, which gives the two spaces after the uid in the expected line.
    PlatformBrightloom::PlatformBrightloomPay(R"({"orderid":"O-9","productid":3})");
    PlatformBrightloom::PlatformBrightloomPay(R"({"orderid":"O-10","productid":42})");  // not in the catalogue
    auto calls = androidCalls("BrightloomHelper");
    // The known product makes two calls, pay and awordsPay. Product 42 adds none, so there is no
    // payment report without a price.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "pay 20001  O-9 0 99 60 0");
    EXPECT_EQ(calls[1], "awordsPay 99");
    // The purchase reaches the Facebook reporter too, in cents; the product
    // the catalogue does not hold reaches no reporter.
    auto facebook = androidCalls("FaceBookHelper");
    ASSERT_EQ(facebook.size(), 1u);
    // The first 22 characters are the method name and the uid: 16, a space and 5. The end is
    // checked with its leading space, so a last argument such as 199 would not pass for 99.
    EXPECT_EQ(facebook[0].substr(0, 22), "facebookPurchase 20001");
    EXPECT_EQ(facebook[0].substr(facebook[0].size() - 3), " 99");
}
