/*
 * Carries a publisher login from the SDK call to the game login, first for Android and then for
 * iOS. The SDK's answer yields a token, qrnQuery puts it into the request to the account service,
 * and storeRole saves the role that comes back before GameLogin goes on. On Android the login
 * button is switched off at the start and the failure branches switch it on again. The report to
 * the SDK waits for player data, through reportWaiting_ on Android and userInfoSent_ on iOS.
 */
#include "app/login/PlatformQUERN.h"

#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/LoginUI.h"
#include "app/shell/core/Channels.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/WebExchange.h"
#include "app/models/PlayerOptData.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {


std::string region() { return LoginSystem::instance().currentRegion(); }

std::string uniqueCode(bool ios) {
    return LoginSystem::instance().storedOrNewUniqueCode(ios);
}

// Both branches send the same six fields; only their order after the channel differs between
// Android and iOS.
QueryBuilder qrnQuery(const std::string& token, bool ios) {
    std::string model = LoginSystem::instance().GetModel();
    std::string unique = LoginSystem::instance().getUniqueCode();
    QueryBuilder q;
    q.add("channel", loginChannel());
    if (ios) {
        q.add("region", region()).add("deviceType", model).add("token", token).add("origin", origin());
        q.add("uniqueCode", unique);
    } else {
        q.add("token", token).add("region", region()).add("origin", origin()).add("uniqueCode", unique);
        q.add("deviceType", model);
    }
    return q;
}

// The role becomes the stored account and the connection settings.
void storeRole(const RoleRecord& role, bool ios) {
    std::string code = uniqueCode(ios);
    put(LoginSystem::TOKEN_UNIQUE, role.openid);
    put(LoginSystem::OPENID, role.openid);
    put(LoginSystem::UNIQUECODE, code);
    LoginSystem::instance().applyRole(role);
    put(LoginSystem::REGION, role.region);
}

}  // namespace

// The last part is the PAY_CHANNEL of the startup globals, which is read separately from the login
// channel before it. The uid and openid come from the connection settings, so the text describes a
// role only once those are filled.
std::string PlatformQUERN::extraString() {
    const auto& io = IODefines::instance();
    std::string model = LoginSystem::instance().GetModel();
    int pay = StartupGlobals::instance().PAY_CHANNEL;
    return io.uid + "_" + io.openid + "_" + region() + "_" + model + "_" +
           std::to_string(origin()) + "_" + std::to_string(loginChannel()) + "_" + std::to_string(pay);
}

namespace {
// The login button stays off while the SDK login runs, so it cannot be
// pressed twice, and comes back when the login fails.
void loginButton(bool enabled) { LoginUI::setLoginButtonEnabled(enabled); }
}  // namespace

void PlatformQUERN::LoginRequestForQUERN() {
    loginButton(false);
    // The SDK may answer after this module is gone. alive_ ends with the module, so the callback
    // tests the weak pointer before it touches this.
    std::weak_ptr<int> alive = alive_;
    auto r = native::callAndroid(native::androidClass(native::kQuernHelper), "login", Json::array({"cb"}), native::kCallbackOnly,
                                 [this, alive](const std::string& result) {
                                     if (!alive.expired()) onSdkLogin(result);
                                 });
    // When the call itself fails, the button and the loading frame are put back here and the
    // player sees a message, instead of waiting for an answer.
    if (!r.ok) {
        loginButton(true);
        hideLoadingFrame();
        loginToast("login_txt_errorSDK");
    }
}

void PlatformQUERN::onSdkLogin(const std::string& result) {
    // A failure text is turned into an empty result before any parsing, so a refusal by the SDK
    // and an unreadable answer take the same way out.
    auto parsed = native::isFailureText(result) ? std::nullopt : platform::parseJson(result);
    if (!parsed || !parsed->is_object()) {
        loginButton(true);
        hideLoadingFrame();
        return;
    }
    std::string token = platform::jsonString(*parsed, "token");
    std::string sdkUid = platform::jsonString(*parsed, "uid");
    std::weak_ptr<int> alive = alive_;
    // The token and the SDK's user id travel inside the reply handler and are not stored yet;
    // onRoleReply stores them once a role has come back. The handler does not test alive itself,
    // so alive goes along to postWeb.
    postWeb(webAddress(serverAddress(), "qrn/login", qrnQuery(token, false)),
            [this, token, sdkUid](const WebReply& reply) { onRoleReply(reply, token, sdkUid); }, alive);
}

void PlatformQUERN::onRoleReply(const WebReply& reply, const std::string& token, const std::string& sdkUid) {
    auto role = LoginSystem::instance().takeRole(reply, false);
    if (!role) {
        loginButton(true);
        return;
    }
    // The SDK's account is stored now that the account service took it.
    put(LoginSystem::TOKEN_UNIQUE, token);
    put(LoginSystem::OPENID, sdkUid);
    put(LoginSystem::CHANNEL_CUR, std::to_string(loginChannel()));
    hideLoadingFrame();
    storeRole(*role, false);
    // The level marks are prepared before the game login, because LogLevelUpEvent sends nothing
    // for a level whose mark is not "0".
    LogLevelUpInit();
    LoginSystem::instance().GameLogin();
    reportWaiting_ = true;  // LoginSuccess goes with the first player data
}

// Player data arrives again and again during play. The flag is cleared at the first arrival, so
// later ones send nothing until another login sets it.
void PlatformQUERN::onPlayerData() {
    if (!reportWaiting_) return;
    reportWaiting_ = false;
    LoginSuccess();
}

// Reads the name from the player data, so it has to run after that data is in. The "url" field
// carries the text of extraString, not an address.
void PlatformQUERN::LoginSuccess() {
    Json report{{"serverid", region()},
                {"servername", get(LoginSystem::REGIONNAME)},
                {"username", PlayerOptData::instance().getName()},
                {"url", extraString()},
                {"uid", IODefines::instance().uid}};
    native::callAndroid(native::androidClass(native::kQuernHelper), "loginSuccess", Json::array({platform::writeJson(report)}),
                        "(Ljava/lang/String;)V");
}

void PlatformQUERN::LogLevelUpInit() {
    int ch = loginChannel();
    if (ch != Channels::QN_USA_ANDROID_SERVER && ch != Channels::QN_USA_AMAZON_ANDROID_SERVER) return;
    for (int level : logList) {
        std::string key = "LV" + std::to_string(level);
        std::string v = get(key);
        // A "1" means the event was sent and must survive a new login, or the event would go out
        // again. On a first login "LV6" is unset and becomes "0"; reaching level 6 makes it "1",
        // and the next login leaves it so.
        if (v != "1" && v != "0") put(key, "0");
    }
}

// ---- iOS ----------------------------------------------------------------------

void PlatformQrnUsaIOS::Login() {
    std::weak_ptr<int> alive = alive_;
    auto r = native::callIos("QrnUsaHelper", "Login", Json::object(), [this, alive](const std::string& text) {
        if (alive.expired()) return;
        auto data = platform::parseJson(text);
        // An unreadable answer is passed on as an empty object. It has no code, so the callback
        // treats it as a failed login.
        PlatformQrnUsaIOSLoginCallBack(data ? *data : Json::object());
    });
    if (!r.ok) {
        hideLoadingFrame();
        loginToast("login_txt_errorSDK");
    }
}

void PlatformQrnUsaIOS::PlatformQrnUsaIOSLoginCallBack(const Json& data) {
    // Only code 0 is a success. A missing code reads as -1, so it cannot pass for one.
    if (!data.is_object() || platform::jsonInt(data, "code", -1) != 0) {
        hideLoadingFrame();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), "qrn/login", qrnQuery(platform::jsonString(data, "token"), true)),
            [](const WebReply& reply) {
                auto role = LoginSystem::instance().takeRole(reply, false);
                if (!role) return;
                storeRole(*role, true);
                // The user info goes with the first player data (the player
                // model calls setUserInfo), when the role's name is known.
                LoginSystem::instance().AddServer(role->region, get(LoginSystem::REGIONNAME),
                                                  get(LoginSystem::REGIONSTATE));
                LoginSystem::instance().GameLogin();
            },
            alive);
}

void PlatformQrnUsaIOS::setUserInfo() {
    if (userInfoSent_) return;
    // Returning before the flag is set leaves the chance open: player data that comes before the
    // handover does not use up the single report.
    if (!LoginSystem::instance().handedOver()) return;
    bool review = StartupGlobals::instance().InReview;
    const auto* io = &IODefines::instance();
    native::callIos("QrnUsaHelper", "setUserInfo",
                    Json{{"username", PlayerOptData::instance().getName()},
                         {"servername", get(LoginSystem::REGIONNAME)},
                         {"serverId", io ? io->region : ""},
                         {"roleId", io ? io->uid : ""},
                         {"serverType", review ? "test" : "all"}});
    userInfoSent_ = true;
}

}  // namespace kh
