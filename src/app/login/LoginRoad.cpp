// The login road: the channel dispatch of the login button, the own road
// against the account web service, the role-list replies that end in the
// hand-over, and the server region requests of the login screen.

#include "app/login/AdsupportSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/screens/ServerChoosePanel.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/connection/Transport.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/login/NativeCalls.h"
#include "app/login/Reporters.h"
#include "app/login/WebExchange.h"
#include "app/base/AppEnvironment.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;

namespace {

using namespace login_local;

StartupGlobals& globals() { return StartupGlobals::instance(); }
// The SDK of a channel could not start its login (always so on the
// desktop): the frame the login button raised comes down, and the player
// learns why.
void channelSdkUnavailable() {
    hideLoadingFrame();
    loginToast("login_txt_errorSDK");
}

}  // namespace

// Gives a role just when the value is an object with a uid and a server, without which there is
// nobody to log in and nowhere to connect. The other fields are copied unchecked, so callers may
// meet an empty openid or region. A role counts as new when isnew is exactly 1.
std::optional<RoleRecord> RoleRecord::from(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    RoleRecord r;
    r.openid = platform::jsonString(value, "openid");
    r.server = platform::jsonString(value, "server");
    r.port = static_cast<int>(platform::jsonInt(value, "port"));
    r.secret = platform::jsonString(value, "secret");
    r.uid = platform::jsonString(value, "uid");
    r.region = platform::jsonString(value, "region");
    r.isnew = platform::jsonInt(value, "isnew") == 1;
    if (r.uid.empty() || r.server.empty()) return std::nullopt;
    return r;
}

// The stored choice wins over the region in the connection settings. The fallback matters to
// callers that change those settings: applyRole overwrites them, so the result depends on whether
// this is called before or after it.
std::string LoginSystem::currentRegion() const {
    std::string region = get(REGION);
    if (region.empty()) region = IODefines::instance().region;
    return region;
}

// No value means the platform has no such id, and ownRoad then leaves the "idfa" parameter out of
// the request.
std::optional<std::string> LoginSystem::deviceIdfa() const {
    TargetPlatform p = AppEnvironment::targetPlatform();
    if (Channels::isIosPlatform(p)) return globals().IDFA;
    if (p == TargetPlatform::Android) return native::mainClassText("getUserDeviceId");
    return std::nullopt;
}

// ---- channel dispatch -------------------------------------------------------

void LoginSystem::bindChannelBridge(int channel, const char* className, const char* method) {
    // The native SDK may answer long after the call. The callback holds a bare this, so it tests
    // this weak pointer before touching a member and drops the answer if the login system is gone.
    std::weak_ptr<int> alive = alive_;
    auto result = native::callAndroid(native::androidClass(className), method, Json::array(), native::kCallbackOnly,
                                      [this, alive, channel](const std::string& text) {
                                          if (alive.expired()) return;
                                          if (channel == Channels::TENCETN_SERVER) return LoginRequestForQQ(text);
                                          if (channel == Channels::UC_SERVER) return LoginRequestForUC(text);
                                          // The handler is looked up when the answer arrives, not
                                          // when the login starts, so it may be registered in
                                          // between. TENCETN_SERVER and UC_SERVER have handlers of
                                          // their own above and do not use the map.
                                          auto it = channelResults.find(channel);
                                          if (it != channelResults.end()) it->second(text);
                                      });
    if (!result.ok) channelSdkUnavailable();
}

// Picks the road by channel and the first match wins: the PP helper on iOS, the Android bridges,
// the logins registered by adapters, the Facebook channels, and last the own road against the
// account service. A channel missing from these lists therefore logs in by the own road.
void LoginSystem::LoginRequest() {
    GlobalSystem::clickLogin();
    int channel = loginChannel();
    struct BridgeRow {
        int channel;
        const char* className;
        const char* method;
    };
    // Channels whose login is one static Android call: the helper class and the method to start. A
    // new row also needs an entry in channelResults to receive the answer, unless
    // bindChannelBridge handles the channel itself.
    static constexpr BridgeRow bridges[] = {
        {Channels::TENCETN_SERVER, "TencentHelper", "login"}, {Channels::UC_SERVER, "UCHelper", "ucSdkLogin"},
        {Channels::MI_SERVER, "MIHelper", "login"},           {Channels::WANDOU_SERVER, "WandoujiaHelper", "login"},
        {Channels::DANGLE_SERVER, "DLHelper", "login"},       {Channels::JINLO_SERVER, "JinliHelper", "login"},
    };
    if (channel == Channels::PP_SERVER) {
        if (!native::callIos("PPSystem", "showPPLogin").ok) channelSdkUnavailable();
        return;
    }
    for (const auto& row : bridges) {
        if (row.channel != channel) continue;
        bindChannelBridge(channel, row.className, row.method);
        return;
    }
    // Logins that live in adapters of their own (publisher, 360, Baidu, ...).
    static constexpr int adapters[] = {Channels::QRN_USA_IOS_SERVER, Channels::M360_SERVER,     Channels::BAIDU_SERVER,
                                       Channels::HUAWEI_SERVER,      Channels::LENOVO_SERVER,   Channels::OPPO_SERVER,
                                       Channels::QN_USA_ANDROID_SERVER, Channels::QN_USA_AMAZON_ANDROID_SERVER, Channels::YYH_SERVER,
                                       Channels::KS_SERVER, Channels::USA_IOS_SERVER, Channels::FB_IOS_SERVER};
    // The list names the channels that must not fall through to the own road. If no adapter has
    // registered a login for one of them, or the registered function is empty, the player is told
    // that the SDK is unavailable.
    for (int a : adapters) {
        if (a != channel) continue;
        auto it = channelLogins.find(channel);
        if (it != channelLogins.end() && it->second) it->second();
        else channelSdkUnavailable();
        return;
    }
    if (channel == Channels::FACEBOOK_SERVER_USA || channel == Channels::AMAZON_LOGON_FB_USA || channel == Channels::FACEBOOK_SERVER_USA3)
        return LoginFaceBook();
    ownRoad(true, true, std::nullopt);
}

// The payment channel picks the family and CHANNEL_CUR the member: with GOOGLE_SERVER_USA3 and "1"
// the result is GOOGLE_SERVER_DRUV_USA3, with another value FACEBOOK_SERVER_USA3. Payment channels
// other than the two Google ones count as Amazon. ownRoad sends this channel for a stored account;
// a first login still sends loginChannel().
void LoginSystem::LoginFaceBook() {
    int pay = globals().PAY_CHANNEL;
    bool own = get(CHANNEL_CUR) == "1";
    int channel;
    if (pay == Channels::GOOGLE_SERVER_USA) channel = own ? Channels::GOOGLE_SERVER_DRUV_USA : Channels::FACEBOOK_SERVER_USA;
    else if (pay == Channels::GOOGLE_SERVER_USA3) channel = own ? Channels::GOOGLE_SERVER_DRUV_USA3 : Channels::FACEBOOK_SERVER_USA3;
    else channel = own ? Channels::AMAZON_LOGON_DRUV_USA : Channels::AMAZON_LOGON_FB_USA;
    ownRoad(false, false, channel);
}

// Posts one of three requests. A stored openid gives StoredAccount. Without one, a known imei
// gives Visitor if visitorBranch allows it, and otherwise the request is a FirstLogin. So an empty
// openid with an imei is a Visitor from the login button but a FirstLogin from LoginFaceBook.
void LoginSystem::ownRoad(bool withIdfa, bool visitorBranch, std::optional<int> storedChannel) {
    std::string region = currentRegion();
    std::string openid = get(OPENID);
    // Must run before the queries below, which send uniqueCode_; loginWithRole later stores the
    // same member.
    ensureUniqueCode();
    std::optional<std::string> idfa = withIdfa ? deviceIdfa() : std::nullopt;
    std::string imei = globals().VISITOR_IMEI ? *globals().VISITOR_IMEI : std::string{};
    std::weak_ptr<int> alive = alive_;

    QueryBuilder q;
    std::string path = "login";
    Road road;
    if (openid.empty() && (!visitorBranch || imei.empty())) {
        road = Road::FirstLogin;
        q.add("region", region).add("uniqueCode", uniqueCode_).add("deviceType", deviceName_);
        q.add("channel", loginChannel()).add("origin", origin());
    } else if (openid.empty()) {
        road = Road::Visitor;
        path = "quick/createtag";
        q.add("channel", loginChannel()).add("imei", imei);
    } else {
        road = Road::StoredAccount;
        q.add("openid", openid).add("region", region).add("channel", storedChannel.value_or(loginChannel()));
        q.add("origin", origin()).add("uniqueCode", uniqueCode_).add("deviceType", deviceName_);
    }
    // The visitor request carries just the channel and the imei, so the advertising id is kept out
    // of it.
    if (idfa && road != Road::Visitor) q.add("idfa", *idfa);
    // The road travels with the request, so the reply is handled by the road that asked, even if
    // the stored openid has changed in the meantime.
    postWeb(webAddress(serverAddress(), path, q), [this, road](const WebReply& r) { onRoleReply(road, r); }, alive);
}

// ---- role-list replies ------------------------------------------------------

std::optional<RoleRecord> LoginSystem::takeRole(const WebReply& reply, bool rebuildOnTransportFailure) {
    if (isInit) {
        // The connection runs with the settings of the first hand-over; a
        // later reply (a second press, an account switch) must not rewrite
        // the user id and secret under it. A restart applies a new account.
        hideLoadingFrame();
        platform::logInfo("LoginSystem: a login reply after the hand-over is ignored");
        // The game server refused the connection (a ban): the press is
        // answered with that refusal again.
        if (auto* t = Transport::find()) t->tellRefusalAgain();
        return std::nullopt;
    }
    // A transport failure alone rebuilds the login screen, and just when the caller asks for it.
    // The three failing verdicts end without a role, so callers need no error handling beyond
    // testing for an empty result.
    switch (checkWebReply(reply)) {
    case WebVerdict::TransportFailed:
        if (rebuildOnTransportFailure) LoginUI::rebuild();
        return std::nullopt;
    case WebVerdict::Unreadable:
    case WebVerdict::ServiceError: return std::nullopt;
    case WebVerdict::Ok: break;
    }
    const Json* content = reply.content();
    std::vector<RoleRecord> roles;
    // The list is taken whole or not at all: if the second of three records lacks a uid, the other
    // two are dropped as well and the player sees the error text. An empty array counts as
    // unreadable.
    bool readable = content != nullptr && content->is_array() && !content->empty();
    if (readable)
        for (const auto& r : *content) {
            auto role = RoleRecord::from(r);
            if (!role) {
                readable = false;
                break;
            }
            roles.push_back(std::move(*role));
        }
    if (!readable) {
        // Success without a usable role list cannot be logged in with.
        hideLoadingFrame();
        loginToast("login_txt_error_3");
        return std::nullopt;
    }
    // With several roles the player has to choose, so no role is returned and this login stops
    // here; HefuFunction takes up a picked role. If the panel cannot be opened, the first role is
    // used rather than leaving the player stuck.
    if (roles.size() > 1) {
        if (LoginChoosePanel::open(*content)) return std::nullopt;
        platform::logInfo("LoginSystem: the role-choice panel cannot be built; the first role is taken");
    }
    // The list cannot be empty here, because an empty or partly unreadable array has already
    // returned.
    return roles.front();
}

void LoginSystem::onRoleReply(Road road, const WebReply& reply) {
    // True for the three roads that ownRoad can post. Hefu is left out because its role comes from
    // HefuFunction and not from a web reply.
    bool rebuild = road == Road::FirstLogin || road == Road::StoredAccount || road == Road::Visitor;
    auto role = takeRole(reply, rebuild);
    if (role) loginWithRole(road, *role);
}

// An installed newAccountReport replaces the Adsupport registration; the two do not both run.
void LoginSystem::reportNewAccount(const RoleRecord& role) {
    if (!role.isnew) return;
    if (newAccountReport) newAccountReport();
    else AdsupportSystem::Register();
}

// Overwrites the whole set of connection settings, the region included. A road that wants to keep
// the earlier region must read it first and put it back, as the first login does.
void LoginSystem::applyRole(const RoleRecord& role) {
    auto& io = IODefines::instance();
    io.server_ip = role.server;
    io.server_port = role.port;
    io.secret = role.secret;
    io.uid = role.uid;
    io.openid = role.openid;
    io.region = role.region;
}

// Ends the login for a role that has been chosen. Each road saves the identity, fills the
// connection settings with applyRole, records the server and then calls GameLogin, so the settings
// belong to this role before the hand-over starts.
void LoginSystem::loginWithRole(Road road, const RoleRecord& role) {
    switch (road) {
    case Road::FirstLogin:
    case Road::Visitor: {
        // The device's first login asked with the chosen server: the region
        // stays as it was, stored and in the connection settings. A fresh
        // device has none in its settings yet; it takes the server it asked
        // with, so that what the game keeps by server (the role's face and
        // name among them) is not kept under no server at all.
        addOpenIdToUserList(role.openid, "", true, "1", "0");
        put(TOKEN_UNIQUE, role.openid);
        put(UNIQUECODE, uniqueCode_);
        // Read before applyRole, because currentRegion may fall back to the settings that
        // applyRole overwrites. With nothing stored, "3" in the settings and "7" in the role, this
        // keeps "3"; read one line later it would give "7".
        const std::string region = currentRegion();
        applyRole(role);
        IODefines::instance().region = region;
        reportNewAccount(role);
        AddServer(get(REGION), get(REGIONNAME), get(REGIONSTATE));
        GameLogin();
        startStoreBilling();
        return;
    }
    case Road::StoredAccount:
        // The stored account and a picked role set the region of the role
        // and store it as the chosen server.
        put(OPENID, role.openid);
        put(TOKEN_UNIQUE, role.openid);
        put(UNIQUECODE, uniqueCode_);
        applyRole(role);
        // Stored after applyRole, so that from here on currentRegion and the connection settings
        // name the same region. The name and state given to AddServer are still those stored for
        // the earlier choice.
        put(REGION, role.region);
        reportNewAccount(role);
        startStoreBilling();
        AddServer(role.region, get(REGIONNAME), get(REGIONSTATE));
        GameLogin();
        return;
    // A picked role stores its openid and region like a stored account, but leaves TOKEN_UNIQUE as
    // it was and neither reports a new account nor starts the store billing.
    case Road::Hefu:
        put(OPENID, role.openid);
        put(UNIQUECODE, uniqueCode_);
        applyRole(role);
        put(REGION, role.region);
        AddServer(role.region, get(REGIONNAME), get(REGIONSTATE));
        GameLogin();
        return;
    }
}

void LoginSystem::HefuFunction(const Json& value) {
    // The same guard as in takeRole, repeated because a picked role does not pass through there.
    // Without it a late pick would rewrite the user id and secret under a running connection.
    if (isInit) {
        hideLoadingFrame();
        platform::logInfo("LoginSystem: a role picked after the hand-over is ignored");
        return;
    }
    auto role = RoleRecord::from(value);
    if (!role) {
        hideLoadingFrame();
        loginToast("login_txt_error_3");
        return;
    }
    loginWithRole(Road::Hefu, *role);
}

// Runs after applyRole in both roads that use it, which matters because the Amazon call at the end
// sends the region from the connection settings.
void LoginSystem::startStoreBilling() {
    int channel = loginChannel();
    std::string main = native::kMainClass;
    if (AppEnvironment::targetPlatform() == TargetPlatform::Android) {
        // The native side keeps the purchase callback and calls it whenever
        // a store purchase completes; it raises and hides the frame itself.
        if (channel == Channels::NEW_USA_ANDROID_SERVER || channel == Channels::NEW_USA_ANDROID_SERVER_FB) {
            native::callAndroid(main, "initGooglePlay", Json::array({"PayGoogleNewUSSuccessCallBack", "LoadingFrame_Show",
                                                                     "LoadingFrame_Hide"}),
                                "(III)V", [](const std::string& text) {
                                    PlatformNewUSGoogle::instance().PayGoogleNewUSSuccessCallBack(text);
                                });
            // An installed hook takes the place of the adapter's own registration.
            if (registerAdjustPurcess) registerAdjustPurcess();
            else PlatformNewUSGoogle::instance().registerAdjustPurcess();
        } else {
            native::callAndroid(main, "initGooglePlay",
                                Json::array({"PayGoogleSuccessCallBack", "LoadingFrame_Show", "LoadingFrame_Hide",
                                             "PlatformBrightloomPay"}),
                                "(IIII)V", [](const std::string& text) { PlatformGoogle::PayGoogleSuccessCallBack(text); });
        }
    }
    // Decided by the payment channel and not by the login channel, so it is independent of the
    // Google Play branch above.
    if (globals().PAY_CHANNEL == Channels::PAY_AMAZON_USA)
        native::callAndroid(native::androidClass("AmazonHelper"), "loginSuccess",
                            Json::array({IODefines::instance().region}),
                            "(Ljava/lang/String;)V");
}

// ---- server regions ---------------------------------------------------------

void LoginSystem::pressLoginButton() {
    // The frame goes up before the request because a login can fail at once, and
    // channelSdkUnavailable then takes it down. Raised afterwards, it would stay over the screen.
    LoadingFrame::instance().LoadingFrame_Show();
    if (store()) store()->setBoolForKey("Switch_User", false);
    LoginRequest();
}

void LoginSystem::loginScreenReady() {
    LoginUI::refresh();
    // Development builds may press the login button themselves (a headless
    // run has nobody to press it).
    if (autoLogin && !isInit) pressLoginButton();
}

// A known device has its region already and goes straight to the login screen. A new one first
// asks the service for a region and stores it before loginScreenReady, since an automatic login
// started there reads the stored region for its request.
void LoginSystem::StartRequest() {
    if (!newDevice_) {
        loginScreenReady();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    postWeb(
        webAddress(serverAddress(), "region/get"),
        [this](const WebReply& reply) {
            if (checkWebReply(reply) != WebVerdict::Ok) return;
            const Json* content = reply.content();
            // An empty object stands in when the content is missing or of another type, so the
            // reads below need no null test. It is static because c is a reference and must have
            // something lasting to refer to.
            static const Json none = Json::object();
            const Json& c = content != nullptr && content->is_object() ? *content : none;
            long long id = platform::jsonInt(c, "regionId");
            // An id of 12 is stored as the text "12", with its name and state. An id of 0 means
            // the service named no region: region "1" is taken, and the stored name and state are
            // left as they are.
            if (id != 0) {
                put(REGION, std::to_string(id));
                put(REGIONNAME, platform::jsonString(c, "regionName"));
                put(REGIONSTATE, platform::jsonString(c, "regionState"));
            } else {
                put(REGION, "1");
            }
            loginScreenReady();
        },
        alive);
}

void LoginSystem::ServerChooseRequest() {
    std::weak_ptr<int> alive = alive_;
    postWeb(
        webAddress(serverAddress(), "region/find"),
        [this](const WebReply& reply) {
            if (checkWebReply(reply) != WebVerdict::Ok) return;
            const Json* content = reply.content();
            Json list = content != nullptr ? *content : Json::array();
            // The first good reply just fills serveList, without opening a panel or touching the
            // loading frame. Later replies open the panel with the list they brought and leave
            // serveList unchanged. The flag is set after the verdict is checked, so a failed first
            // request does not use up the quiet turn.
            if (!serverIsHave) {
                serverIsHave = true;
                serveList = std::move(list);
                return;
            }
            hideLoadingFrame();
            ServerChoosePanel::open(list);
        },
        alive);
}

}  // namespace kh
