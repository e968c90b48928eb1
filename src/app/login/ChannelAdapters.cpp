// The channel login adapters and the store SDKs' account and purchase
// operations. Sections: the members; the login road; account operations;
// purchases; install.
#include "app/models/ServerClock.h"
#include "app/login/ChannelAdapters.h"

#include "app/base/AppEnvironment.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/PaySystem.h"
#include "app/shell/core/Channels.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/Price.h"
#include "app/login/WebExchange.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "platform/BuildSettings.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

// JNI signature for one Java string in and nothing back. JNI looks a method up by name and
// signature together, so it has to match the Java side exactly.
constexpr const char* kText = "(Ljava/lang/String;)V";

// The region comes from currentRegion() for the login request, the role info sent to OPPO and the
// later purchases in pay(). The KS order differs and sends ioRegion().
std::string storedOrIoRegion() { return LoginSystem::instance().currentRegion(); }

// Splits at the first separator only: "a|b|c" gives "a" here and "b|c" from after(). Without a
// separator both return an empty text, so a caller that must tell a missing separator from an
// empty field has to search for it first.
std::string before(const std::string& text, char sep) {
    auto at = text.find(sep);
    return at == std::string::npos ? std::string{} : text.substr(0, at);
}
std::string after(const std::string& text, char sep) {
    auto at = text.find(sep);
    return at == std::string::npos ? std::string{} : text.substr(at + 1);
}

}  // namespace

// ============================================================ the members

const std::vector<ChannelAdapters::Member>& ChannelAdapters::members() {
    using namespace Channels;
    // The key lists fix both which fields a store's request carries and their order in the query.
    // The lists without pf_openid belong to the formats for which parse() finds no user id.
    static const std::vector<const char*> tokenFirst{"token", "pf_openid", "origin", "uniqueCode"};
    static const std::vector<const char*> openidFirst{"pf_openid", "token", "origin", "uniqueCode"};
    static const std::vector<const char*> tokenOnly{"token", "origin", "uniqueCode"};
    static const std::vector<const char*> tokenOrigin{"token", "origin"};
    // Built once on first use and never changed, so pointers and references to a row stay valid
    // until the process ends. sendLogin relies on this when it keeps a row's address across a web
    // request. The fields are positional and must follow the order of Member. An empty login
    // method, as in the Anzhi row, makes startLogin do nothing.
    static const std::vector<Member> all{
        {"Xiaomi", MI_SERVER, "keelhaven/MIHelper", "login", Format::Bar, Failure::OneByte, tokenFirst, Unique::Held,
         Extra::None, false},
        {"Dangle", DANGLE_SERVER, "keelhaven/DLHelper", "login", Format::Bar, Failure::OneByte, tokenFirst,
         Unique::Held, Extra::None, false},
        {"Anzhi", ANZHI_SERVER, "", "", Format::Bar, Failure::OneByte, tokenFirst, Unique::Held, Extra::None, false},
        {"Gionee", JINLO_SERVER, "keelhaven/JinliHelper", "login", Format::Hash, Failure::OneByte, openidFirst,
         Unique::Held, Extra::None, false},
        {"Wandoujia", WANDOU_SERVER, "keelhaven/WandoujiaHelper", "login", Format::Hash, Failure::OneByte,
         openidFirst, Unique::Held, Extra::None, false},
        {"Baidu", BAIDU_SERVER, "keelhaven/BaiduHelper", "login", Format::Comma, Failure::TextZero, openidFirst,
         Unique::Held, Extra::None, true},
        {"Huawei", HUAWEI_SERVER, "keelhaven/HuaweiHelper", "login", Format::Comma, Failure::TextZero, openidFirst,
         Unique::Held, Extra::None, true},
        {"OPPO", OPPO_SERVER, "keelhaven/OppoHelper", "login", Format::Comma, Failure::TextZero, openidFirst,
         Unique::Held, Extra::None, true},
        {"Lenovo", LENOVO_SERVER, "lenovo/LenovoHelper", "login", Format::TokenAlone, Failure::OneByte, tokenOnly,
         Unique::StoredOrNew, Extra::None, false},
        {"360", M360_SERVER, "qihoo/QihooHelper", "login", Format::TokenAlone, Failure::OneByte, tokenOnly,
         Unique::StoredOrNew, Extra::QihooLoginInfo, false},
        {"KS", KS_SERVER, "keelhaven/KSHelper", "Login", Format::JsonToken, Failure::None, tokenOrigin,
         Unique::StoredOrNew, Extra::None, false},
        {"YYH", YYH_SERVER, "keelhaven/YYHHelper", "Login", Format::Status, Failure::StatusNotZero, tokenOrigin,
         Unique::StoredOrNew, Extra::YyhSwitch, false},
    };
    return all;
}

// Returns the first row with this channel, or null for a channel without an adapter. The caller
// must test for null unless the channel is a constant that has a row.
const ChannelAdapters::Member* ChannelAdapters::member(int channel) {
    for (const auto& m : members())
        if (m.channel == channel) return &m;
    return nullptr;
}

std::string ChannelAdapters::classPath(const Member& m) { return std::string("com/morrowdale/games/") + m.classPath; }

// Works in two steps: the row's failure mark is tested on the whole text, then the text is split
// by the row's format, which can still fail for want of a separator or field. When failed is set,
// uid and token are not to be used.
ChannelAdapters::Parsed ChannelAdapters::parse(const Member& m, const std::string& text) {
    Parsed p;
    switch (m.failure) {
    // Only the length counts, so one byte of whatever value means failure. An empty text passes
    // this test, and the Hash rows then reject it because it has no "#".
    case Failure::OneByte: p.failed = text.size() == 1; break;
    // The whole text must be "0"; a longer text that merely starts with 0, such as "0123,tok", is
    // still read as user id and token.
    case Failure::TextZero: p.failed = text == "0"; break;
    // "0,tok" is a success. "1,tok" fails on its status, and a bare "0" fails because no comma
    // follows it.
    case Failure::StatusNotZero: p.failed = text.find(',') == std::string::npos || before(text, ',') != "0"; break;
    case Failure::None: break;
    }
    if (p.failed) return p;
    switch (m.format) {
    case Format::Bar:
        // With no bar both stay empty and the request still goes out.
        p.uid = before(text, '|');
        p.token = after(text, '|');
        break;
    case Format::Hash: {
        auto first = text.find('#');
        if (first == std::string::npos) {
            p.failed = true;  // no fields to send
            break;
        }
        p.uid = text.substr(0, first);
        auto second = text.find('#', first + 1);
        // For "u1#tok#x" the marks are at 2 and 6, so the token is the 6 - 2 - 1 = 3 characters
        // from position 3, "tok". With no second mark, as in "u1#tok", the token runs to the end.
        p.token = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        break;
    }
    case Format::Comma:
        // Unlike Bar, a text without the separator is a failure here. Later commas stay in the
        // token: "u1,a,b" gives "u1" and "a,b".
        if (text.find(',') == std::string::npos) {
            p.failed = true;
            break;
        }
        p.uid = before(text, ',');
        p.token = after(text, ',');
        break;
    case Format::TokenAlone: p.token = text; break;
    case Format::JsonToken: {
        auto json = platform::parseJson(text);
        // The tests run left to right, so the field is looked up only once the text is known to
        // have parsed into an object.
        if (!json || !json->is_object() || !json->contains("token")) {
            p.failed = true;
            break;
        }
        p.token = platform::jsonString(*json, "token");
        break;
    }
    // The StatusNotZero test has already ensured a comma with "0" before it, so "0,tok" leaves
    // "tok". uid stays empty, and the row using this format does not send it.
    case Format::Status: p.token = after(text, ','); break;
    }
    return p;
}

// ============================================================ the login road

void ChannelAdapters::startLogin(int channel) {
    const Member* m = member(channel);
    // An unknown channel and a row with an empty login method both end here without a message. The
    // second test looks at the first character of the method name.
    if (!m || !*m->loginMethod) return;
    // alive_ is destroyed together with this adapter. An SDK answer that comes later finds the
    // mark expired and leaves the dangling this untouched.
    std::weak_ptr<int> alive = alive_;
    // An SDK that could not start will never answer: the frame the login
    // button raised must not stay up (the desktop has no SDK at all).
    auto r = native::callAndroid(classPath(*m), m->loginMethod, Json::array(), native::kCallbackOnly,
                                 [this, alive, channel](const std::string& text) {
                                     if (!alive.expired()) onLoginResult(channel, text);
                                 });
    if (!r.ok) {
        hideLoadingFrame();
        loginToast("login_txt_errorSDK");
    }
}

void ChannelAdapters::LoginRequest(int channel, std::function<void(long long)> errorReporter,
                                   std::function<void()> login) {
    const Member* m = member(channel);
    if (!m || !m->keepsFunctions) return;
    // Stored before the SDK is started, because onReply looks the functions up when the login
    // completes. They are kept even when the player is on another channel, and a second request
    // replaces the first pair.
    kept_[channel] = Kept{std::move(errorReporter), std::move(login)};
    if (loginChannel() != channel) return;
    startLogin(channel);
    // The logout entry is registered as soon as the login is started, not after it succeeds. A
    // logout reported by the SDK then restarts the game through onLogout.
    std::weak_ptr<int> alive = alive_;
    native::callAndroid(classPath(*m), "registLogoutCall", Json::array(), native::kCallbackOnly, [this, alive](const std::string&) {
        if (!alive.expired()) onLogout();
    });
}

// The login results from startLogin, from the bridges bound in install() and from the 360 account
// switch all meet here. From this point the row alone decides how the text is treated.
void ChannelAdapters::onLoginResult(int channel, const std::string& text) {
    const Member* m = member(channel);
    if (!m) return;
    Parsed parsed = parse(*m, text);
    // A failed or cancelled SDK login sends no request and shows no message; taking the loading
    // frame down gives the login screen back to the player.
    if (parsed.failed) {
        hideLoadingFrame();
        return;
    }
    sendLogin(*m, parsed);
}

void ChannelAdapters::sendLogin(const Member& m, const Parsed& parsed) {
    auto& login = LoginSystem::instance();
    QueryBuilder q;
    // These three fields open each request, and the row's own keys follow. The channel sent is the
    // current login channel, not m.channel.
    q.add("channel", loginChannel()).add("region", storedOrIoRegion()).add("deviceType", login.GetModel());
    for (const char* key : m.keys) {
        // Copied into a string so that the comparisons below compare characters; comparing the raw
        // pointers with literals would compare addresses.
        std::string k = key;
        if (k == "token") q.add(k, parsed.token);
        else if (k == "pf_openid") q.add(k, parsed.uid);
        else if (k == "origin") q.add(k, origin());
        else if (k == "uniqueCode") q.add(k, login.getUniqueCode());
    }
    std::weak_ptr<int> alive = alive_;
    // The pointer outlives this call because m is a row of the static table. A Member built on the
    // stack must not be passed to sendLogin, as the reply arrives after the function has returned.
    const Member* member = &m;
    postWeb(webAddress(serverAddress(), "platform/common/login", q),
            [this, member](const WebReply& reply) { onReply(*member, reply); }, alive);
}

// Picks the code that is stored after a success. The request's uniqueCode field does not come from
// here but from getUniqueCode(), whose name differs from GetUniqueCode() only in its first letter.
std::string ChannelAdapters::uniqueCodeFor(const Member& m) const {
    auto& login = LoginSystem::instance();
    return m.unique == Unique::Held ? login.GetUniqueCode() : login.storedOrNewUniqueCode();
}

// Handles the account server's answer: an error code may go to the kept reporter, otherwise
// takeRole judges the reply, and only a role leads on to storing the settings, the row's extra SDK
// call and the hand-over to the game login.
void ChannelAdapters::onReply(const Member& m, const WebReply& reply) {
    auto& login = LoginSystem::instance();
    auto kept = kept_.find(m.channel);
    // The kept reporter takes over only for a readable answer with a nonzero code, and only while
    // the login has not been handed over. Transport failures, undecodable replies and the other
    // stores' errors go on to takeRole.
    if (m.keepsFunctions && kept != kept_.end() && kept->second.errorReporter && !login.handedOver() &&
        !reply.transportFailed() && reply.decoded() && reply.code() != 0) {
        // The reporter handed in at login is the web-error toast.
        hideLoadingFrame();
        kept->second.errorReporter(reply.code());
        return;
    }
    auto role = login.takeRole(reply, false);
    // Without a role nothing is stored, so the settings of an earlier login are not overwritten by
    // a failed one.
    if (!role) return;
    // Worked out before the puts below, so the choice between a stored and a new code is made on
    // the settings as they stood before this login.
    const std::string unique = uniqueCodeFor(m);
    put(LoginSystem::TOKEN_UNIQUE, role->openid);
    put(LoginSystem::OPENID, role->openid);
    put(LoginSystem::UNIQUECODE, unique);
    login.applyRole(*role);
    put(LoginSystem::REGION, role->region);
    if (m.extra == Extra::QihooLoginInfo) {
        native::callAndroid(classPath(m), "setLoginInfo", Json::array({role->uid}), kText);
    } else if (m.extra == Extra::YyhSwitch) {
        // The YYH SDK reports an account switch through this entry, possibly long after the login,
        // hence the mark. yyhswitch() then restarts the game.
        std::weak_ptr<int> alive = alive_;
        native::callAndroid(classPath(m), "yyhswitch", Json::array(), native::kCallbackOnly, [this, alive](const std::string&) {
            if (!alive.expired()) yyhswitch();
        });
    }
    // The region's name and state are read from the settings, not from the role, so they are the
    // values that hold after applyRole has run.
    login.AddServer(role->region, get(LoginSystem::REGIONNAME), get(LoginSystem::REGIONSTATE));
    // The iterator found at the top is still good, since a map iterator stays valid until its
    // element is erased and kept_ is only ever added to or assigned. A store without a kept login
    // function goes straight to GameLogin.
    if (m.keepsFunctions && kept != kept_.end() && kept->second.login) kept->second.login();
    else login.GameLogin();
}

// ============================================================ account operations

namespace {

// Runs then once the SDK answers, whatever the text says. No alive mark is taken because the
// functions passed here use only GlobalSystem; one that captures an adapter would need its own
// check.
void callWith(int channel, const char* method, std::function<void()> then) {
    const auto* m = ChannelAdapters::member(channel);
    if (!m) return;
    native::callAndroid(ChannelAdapters::classPath(*m), method, Json::array(), native::kCallbackOnly,
                        [then = std::move(then)](const std::string&) { then(); });
}

}  // namespace

// The restart waits for the SDK's answer, so the store's account switch is finished before the
// game starts over.
void ChannelAdapters::SwitchRequestForKS() { callWith(Channels::KS_SERVER, "SwitchAccount", [] { GlobalSystem::restart(); }); }
void ChannelAdapters::ExitRequestForKS() { callWith(Channels::KS_SERVER, "ExitGame", [] { GlobalSystem::exit(); }); }
void ChannelAdapters::ExitRequestForQiHoo360() {
    callWith(Channels::M360_SERVER, "sdkExit", [] { GlobalSystem::exit(); });
}

void ChannelAdapters::SwitchRequestForQiHoo360() {
    // The new account's token takes the 360 login road again.
    std::weak_ptr<int> alive = alive_;
    // Used without a null test, which holds as long as members() has a 360 row.
    const auto* m = member(Channels::M360_SERVER);
    // A one-byte answer ends in onLoginResult's failure branch and leaves the present account as
    // it is. Other texts are taken as the new token and sent to the account server.
    native::callAndroid(classPath(*m), "switchAccount", Json::array(), native::kCallbackOnly, [this, alive](const std::string& t) {
        if (!alive.expired()) onLoginResult(Channels::M360_SERVER, t);
    });
}

void ChannelAdapters::yyhswitch() { GlobalSystem::restart(); }
void ChannelAdapters::yyhloginout() { GlobalSystem::exit(); }
void ChannelAdapters::onLogout() { GlobalSystem::restart(); }

void ChannelAdapters::Logout(int channel) {
    const Member* m = member(channel);
    // Only the three stores with kept functions have this logout, and only the SDK of the channel
    // in use has a session to end.
    if (!m || !m->keepsFunctions || loginChannel() != channel) return;
    // The logout entry registered at login reports the outcome.
    native::callAndroid(classPath(*m), "logout", Json::array(), native::kCallbackOnly);
}

void ChannelAdapters::sendUserInfo() {
    const auto* player = PlayerOptData::find();
    // All three values are strings in the Java signature, so the level is sent as text. Before a
    // player exists the name is empty and the level "0".
    native::callAndroid(classPath(*member(Channels::OPPO_SERVER)), "sendUserInfo",
                        Json::array({storedOrIoRegion(), player ? player->getName() : std::string{},
                                     std::to_string(player ? player->getLevel() : 0)}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

// ============================================================ purchases

int ChannelAdapters::random(int lo, int hi) {
    // The number comes from the environment's generator when one is set. Otherwise it is the fixed
    // lower bound, so random(1, 999) gives 1 each time.
    if (AppEnvironment::instance().random) return AppEnvironment::instance().random(lo, hi);
    return lo;
}

// With server time 1700000000, uid "55" and n 42 the id is "1700000000_5542".
std::string ChannelAdapters::lenovoOrderId(int n) { return std::to_string(serverNow()) + "_" + uid() + std::to_string(n); }

// The same values as for Lenovo's id, without the underscore: time 1700000000, uid "55" and n 42
// give "17000000005542".
std::string ChannelAdapters::baiduBillNumber(int n) {
    return std::to_string(serverNow()) + uid() + std::to_string(n);
}

void ChannelAdapters::pay(int channel, const CashRow& row) {
    const Member* m = member(channel);
    if (!m) return;
    const std::string cls = classPath(*m);
    // An amount that minorUnits cannot turn into a number goes out as 0. KS, 360, YYH and Lenovo
    // are sent this integer; Baidu, Huawei and OPPO get the text of row.sale instead.
    const long long hundredths = price::minorUnits(row.sale).value_or(0);
    // A handler that ignores the SDK's answer. The calls that pass it have a signature with one
    // more int at the end than there are values in the array; the two pay calls without it match
    // their values one to one.
    auto noResult = [](const std::string&) {};
    switch (channel) {
    case Channels::KS_SERVER: {
        // The whole order travels as one JSON text. The purchase payload is the same orderPayload
        // for KS, 360 and YYH, but each SDK expects it under its own key: cpparam, ext1 and extra.
        Json order{{"itemid", row.id},
                   {"price", hundredths},
                   {"sid", ioRegion()},
                   {"sname", get(LoginSystem::REGIONNAME)},
                   {"cpparam", PaySystem::orderPayload(row.id)}};
        native::callAndroid(cls, "Pay", Json::array({platform::writeJson(order)}), "(Ljava/lang/String;I)V", noResult);
        return;
    }
    case Channels::M360_SERVER: {
        // The address the store notifies about the payment is put together from a build setting
        // and a fixed path, so a build can point to another host without a code change.
        const std::string host = platform::BuildSettings::instance().getString("pay/qihooNotifyHost");
        // Mind the two similar keys: rId carries uid() and uId carries openid().
        Json order{{"payUrl", host + "/qihoo/payCallback"},
                   {"pName", row.name},
                   {"pId", row.id},
                   {"pPrice", hundredths},
                   {"rName", PlayerOptData::instance().getName()},
                   {"oId", PaySystem::clientOrderNumber()},
                   {"rId", uid()},
                   {"uId", openid()},
                   {"ext1", PaySystem::orderPayload(row.id)},
                   {"ext2", ""}};
        native::callAndroid(cls, "pay", Json::array({platform::writeJson(order)}), "(Ljava/lang/String;I)V", noResult);
        return;
    }
    case Channels::YYH_SERVER: {
        Json order{{"waresid", row.id},
                   {"price", hundredths},
                   {"order", PaySystem::clientOrderNumber()},
                   {"extra", PaySystem::orderPayload(row.id)}};
        native::callAndroid(cls, "Pay", Json::array({platform::writeJson(order)}), "(Ljava/lang/String;I)V", noResult);
        return;
    }
    case Channels::LENOVO_SERVER:
        // Lenovo takes separate arguments rather than a JSON text, so their order must follow the
        // signature: order id, item id, price, payload.
        native::callAndroid(cls, "pay",
                            Json::array({lenovoOrderId(random(1, 10000)), row.id, hundredths,
                                         PaySystem::orderPayload(row.id)}),
                            "(Ljava/lang/String;IILjava/lang/String;I)V", noResult);
        return;
    // Besides the three stores served below, this also lets through the members without purchases
    // here, such as Xiaomi; the keepsFunctions test then turns them away.
    default: break;
    }
    // Baidu, Huawei, OPPO: on their own channel only, the pay-result entry
    // first (it hides the loading frame when the SDK reports back).
    if (!m->keepsFunctions || loginChannel() != channel) return;
    // Read once, so that the payload and the order number of one purchase name the same region.
    const std::string region = storedOrIoRegion();
    const std::string payload = PaySystem::orderPayload(row.id, region);
    native::callAndroid(cls, "registPayCall", Json::array(), native::kCallbackOnly, [](const std::string& result) {
        PaySystem::instance().payResultCallBack(result);
    });
    // Baidu gets its own bill number instead of the client order number, and no item name, hence
    // one string fewer than the call below.
    if (channel == Channels::BAIDU_SERVER) {
        native::callAndroid(cls, "pay", Json::array({row.sale, baiduBillNumber(random(1, 999)), payload}),
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        return;
    }
    // Huawei and OPPO share this call. The region is appended to the order number: order "A1" in
    // region "7" is sent as "A1_7".
    native::callAndroid(cls, "pay",
                        Json::array({row.sale, PaySystem::clientOrderNumber() + "_" + region, row.name, payload}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

// ============================================================ install

void ChannelAdapters::install() {
    using namespace Channels;
    auto& login = LoginSystem::instance();
    // The dispatch calls these bridges itself and hands on their result.
    for (int c : {MI_SERVER, DANGLE_SERVER, ANZHI_SERVER, JINLO_SERVER, WANDOU_SERVER})
        login.channelResults[c] = [this, c](const std::string& text) { onLoginResult(c, text); };
    // These four have no functions to keep, so their login is the bare SDK start, and onReply ends
    // it with GameLogin.
    for (int c : {LENOVO_SERVER, M360_SERVER, KS_SERVER, YYH_SERVER})
        login.channelLogins[c] = [this, c] { startLogin(c); };
    for (int c : {BAIDU_SERVER, HUAWEI_SERVER, OPPO_SERVER})
        login.channelLogins[c] = [this, c] {
            // Supplies the web-error toast and the game login that onReply will call, so a success
            // ends in GameLogin here as well.
            LoginRequest(c, [](long long code) { CallWebErrorMessageShow(code); },
                         [] { LoginSystem::instance().GameLogin(); });
        };
    for (int c : {KS_SERVER, M360_SERVER, YYH_SERVER, LENOVO_SERVER, BAIDU_SERVER, HUAWEI_SERVER, OPPO_SERVER})
        PaySystem::instance().adapterPays[c] = [this, c](const CashRow& row) { pay(c, row); };
}

}  // namespace kh
