// The outside-account sign-ins. Sections: the shared reply handling and
// recording; Google; Facebook on Android; the US iOS edition (device login,
// Facebook); the iOS social sign-ins; the Android authorisation and
// sharing; the QQ facade; install.
#include "app/login/AccountSignIns.h"

#include "app/base/AppEnvironment.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/WebExchange.h"
#include "app/base/SceneKit.h"
#include "platform/Log.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {


LoginSystem& loginSystem() { return LoginSystem::instance(); }
std::string model() { return loginSystem().GetModel(); }
std::string uniqueCode() { return loginSystem().getUniqueCode(); }
// Puts the login channel back to the package's own after a failed sign-in; the failure handlers of
// the iOS social sign-ins and of the Android authorisation use it.
void resetLoginChannel() {
    LoginSystem::switchLoginChannel(StartupGlobals::instance().LOGIN_PACKBAG_CHANNEL);
}
void showFrame() {
    LoadingFrame::instance().LoadingFrame_Show();
}
void closePasswordPanel() {
    PasswordLoginPanel::Close();
}
// Exact, case-sensitive match against the account book. The iOS sign-ins send type "login" for a
// name found here and an empty type otherwise.
bool nameInBook(const std::string& name) {
    for (const auto& n : loginSystem().getUserNameList())
        if (n == name) return true;
    return false;
}

}  // namespace

// ============================================================ shared

namespace signin {

// An integer 42 comes back as "42", and any other number as its JSON text. Booleans, arrays,
// objects and null count as absent, but an empty string is a value and is returned instead of the
// fallback.
std::string field(const Json& object, const char* key, const std::string& fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return platform::writeJson(*it);
    return fallback;
}

// Each reply takes one road: failure, role choice or a single account. Neither handler runs for a
// list of several records, so a caller that needs its own clean-up there has to get it from
// hideOnArrival.
void send(const QueryBuilder& query, Handling handling, std::weak_ptr<void> owner) {
    postWeb(webAddress(serverAddress(), "account", query),
            [handling = std::move(handling)](const WebReply& reply) {
                // Comes before the verdict so that a refused reply and a list of several accounts
                // take the frame down too.
                if (handling.hideOnArrival) hideLoadingFrame();
                const WebVerdict verdict = checkWebReply(reply);
                if (verdict != WebVerdict::Ok) {
                    if (handling.onFailure) handling.onFailure(verdict == WebVerdict::TransportFailed);
                    return;
                }
                const Json* content = reply.content();
                // A list [a, b] ends here whether or not the role choice opens. [a] goes on as the
                // single record a, and [] is treated below as no account.
                if (content != nullptr && content->is_array() && content->size() > 1) {
                    if (handling.roleChoice) LoginChoosePanel::open(*content);
                    return;
                }
                const Json* account = content;
                // The empty check has to come first, because front() on an empty array is
                // undefined.
                if (account != nullptr && account->is_array()) account = account->empty() ? nullptr : &account->front();
                if (account == nullptr || !account->is_object()) {
                    // Success that names no account cannot be recorded.
                    hideLoadingFrame();
                    loginToast("login_txt_error_3");
                    // The request itself went through, so the handler is told false: this is an
                    // unusable reply, not a transport failure.
                    if (handling.onFailure) handling.onFailure(false);
                    return;
                }
                if (handling.onSuccess) handling.onSuccess(*account);
            },
            std::move(owner));
}

// With "v7" stored as visitor and an empty reply id, "v7" is listed with "1", the visitor entry is
// emptied and "v7" is returned. With reply id "a3", "a3" is listed with "0" and the visitor entry
// stays. The visitor id is copied before it is cleared, since it is also the answer.
std::string record(const std::string& replyOpenid, const std::string& name, const std::string& channelText) {
    auto& l = loginSystem();
    if (replyOpenid.empty()) {
        const std::string visitor = get(LoginSystem::OPENID_VISITOR);
        l.addOpenIdToUserList(visitor, name, false, channelText, "1");
        put(LoginSystem::OPENID_VISITOR, "");
        return visitor;
    }
    l.addOpenIdToUserList(replyOpenid, name, false, channelText, "0");
    return replyOpenid;
}

std::string storedOrNewUniqueCode() { return loginSystem().storedOrNewUniqueCode(); }

// accountName is written before the request and read again through the same pointer when the reply
// is handled, so the string must live as long as the owner passed beside it.
void iosFacebook(const Json& data, int channel, std::string* accountName, std::weak_ptr<void> owner) {
    if (!data.is_object() || field(data, "status", "") != "0") return;
    const std::string userId = field(data, "userid", "0");
    const std::string token = field(data, "token", "");
    *accountName = field(data, "username", "facebook");
    LoginSystem::switchLoginChannel(channel);
    const std::string current = get(LoginSystem::OPENID);
    const std::string visitor = get(LoginSystem::OPENID_VISITOR);
    // Two empty ids would compare equal, so the visitor id must also be non-empty before the
    // request asks to bind it.
    const bool bind = !visitor.empty() && visitor == current;
    QueryBuilder q;
    q.add("openid", bind ? current : std::string{}).add("account", userId).add("token", token);
    q.add("channel", channel).add("origin", origin()).add("uniqueCode", uniqueCode()).add("deviceType", model());
    // Only the login road carries a type. A bind is recognisable by its non-empty openid instead.
    if (!bind) q.add("type", nameInBook(*accountName) ? "login" : "");
    Handling h;
    h.hideOnArrival = true;
    // Only a failed request rebuilds the login screen; after a refused or unreadable reply the
    // player has the toast and stays where they are.
    h.onFailure = [](bool transport) {
        if (transport) LoginUI::rebuild();
    };
    h.onSuccess = [channel, accountName](const Json& account) {
        const std::string openid = field(account, "openid", "");
        record(openid, *accountName, std::to_string(channel));
        // An empty id means the visitor account was bound. The device then goes on with the open
        // id it already has, so neither stored id may be overwritten with the empty text.
        if (!openid.empty()) {
            put(LoginSystem::OPENID, openid);
            put(LoginSystem::TOKEN_UNIQUE, openid);
        }
        put(LoginSystem::UNIQUECODE, uniqueCode());
        closePasswordPanel();
    };
    send(q, std::move(h), std::move(owner));
    // This frame is taken down by hideOnArrival as the first step of the reply handling.
    showFrame();
}

}  // namespace signin

// ============================================================ Google

bool PlatformNewUSGoogleLogin::isShowGoogleLogin() {
    // The gate is given 65, one below kMinMainVersion. mainVersionCode starts at 0 and nothing in
    // this class sets it, so it must be filled in before the question is asked.
    return AppEnvironment::targetPlatform() == TargetPlatform::Android && native::versionGate(mainVersionCode, kMinMainVersion - 1);
}

void PlatformNewUSGoogleLogin::LoginRequestForGoogle() {
    showFrame();
    if (AppEnvironment::targetPlatform() == TargetPlatform::Android) {
        // The callback holds a raw this, so it checks this weak copy first: alive_ is a member,
        // and the copy expires once the object is destroyed. The other native callbacks of the
        // sign-ins use the same guard.
        std::weak_ptr<int> alive = alive_;
        native::callAndroid(native::androidClass("GoogleLoginHelper"), "login", Json::array(), native::kCallbackOnly,
                            [this, alive](const std::string& r) {
                                if (!alive.expired()) onSignIn(r);
                            });
    }
    // The native sign-in runs on its own; its result comes back later.
    hideLoadingFrame();
}

void PlatformNewUSGoogleLogin::onSignIn(const std::string& result) {
    // Failure text is not parsed at all. Valid JSON that is no object, such as a bare 3, is turned
    // away by the next test, so the field reads below have an object to work on.
    auto json = native::isFailureText(result) ? std::nullopt : platform::parseJson(result);
    if (!json || !json->is_object()) {
        hideLoadingFrame();
        return;
    }
    const std::string userId = signin::field(*json, "userId", "0");
    const std::string token = signin::field(*json, "sessionId", "0");
    loginSystem().setLoginChannel(2);
    GoogleLogin_UID = userId;
    GoogleLogin_UNM = signin::field(*json, "username", "GoogleLogin007");
    QueryBuilder q;
    const std::string current = get(LoginSystem::OPENID);
    // When the visitor account is the current one, its open id goes along so that the service
    // binds it. Otherwise the open id is empty and type "login" asks for the account already tied
    // to this Google user.
    if (get(LoginSystem::OPENID_VISITOR) == current) {
        q.add("openid", current).add("account", userId).add("token", token);
    } else {
        q.add("openid", "").add("account", userId).add("token", token).add("type", "login");
    }
    q.add("channel", loginChannel()).add("origin", origin()).add("uniqueCode", uniqueCode()).add("deviceType", model());
    signin::Handling h;
    h.onSuccess = [this](const Json& account) {
        // Fetched before anything is stored: the choice between the stored code and a fresh one
        // depends on whether an open id or unique code is present, and the lines below write those
        // entries.
        const std::string unique = signin::storedOrNewUniqueCode();
        closePasswordPanel();
        hideLoadingFrame();
        const std::string openid = signin::field(account, "openid", "");
        signin::record(openid, GoogleLogin_UNM, "3");
        put(LoginSystem::TOKEN_UNIQUE, openid);
        put(LoginSystem::UNIQUECODE, unique);
    };
    signin::send(q, std::move(h), alive_);
}

// ============================================================ Facebook, Android

void PlatformFaceBook::LoginRequestForFaceBookX() {
    showFrame();
    // Chooses the helper's method only. onSignIn compares the two ids again when the result
    // arrives, so the request follows what is stored at that moment.
    const bool bind = get(LoginSystem::OPENID_VISITOR) == get(LoginSystem::OPENID);
    std::weak_ptr<int> alive = alive_;
    const std::string helper = native::androidClass("FaceBookHelper");
    auto started =
        native::callAndroid(helper, bind ? "Bind" : "login", Json::array(), native::kCallbackOnly, [this, alive](const std::string& r) {
            if (!alive.expired()) onSignIn(r);
        });
    if (!started.ok) {
        // No Facebook SDK to answer: the frame comes down and the player is told.
        hideLoadingFrame();
        loginToast("login_txt_errorSDK");
        return;
    }
    // Sends 1 when no TOKEN_UNIQUE is stored yet and 0 otherwise. It is reached only after the
    // sign-in call was accepted.
    native::callAndroid(helper, "setNewUserMark", Json::array({get(LoginSystem::TOKEN_UNIQUE).empty() ? 1 : 0}),
                        native::kCallbackOnly);
}

void PlatformFaceBook::onSignIn(const std::string& result) {
    auto json = native::isFailureText(result) ? std::nullopt : platform::parseJson(result);
    if (!json || !json->is_object()) {
        hideLoadingFrame();
        return;
    }
    FACEBOOK_UID = signin::field(*json, "userId", "0");
    FACEBOOK_UNM = signin::field(*json, "username", "facebook007");
    const std::string token = signin::field(*json, "sessionId", "0");
    LoginSystem::switchLoginChannel(Channels::NEW_USA_ANDROID_SERVER_FB);
    loginSystem().setLoginChannel(3);
    // Read after the channel switch above, so that the request carries whatever value the switch
    // leaves here.
    const int second = StartupGlobals::instance().SECOND_CHANNEL;
    QueryBuilder q;
    const std::string current = get(LoginSystem::OPENID);
    if (get(LoginSystem::OPENID_VISITOR) == current) {
        q.add("openid", current).add("account", FACEBOOK_UID).add("token", token);
    } else {
        q.add("openid", "").add("account", FACEBOOK_UID).add("token", token).add("type", "login");
    }
    q.add("channel", second).add("origin", origin()).add("uniqueCode", uniqueCode()).add("deviceType", model());
    signin::Handling h;
    h.onSuccess = [this](const Json& account) {
        hideLoadingFrame();
        const std::string openid = signin::field(account, "openid", "");
        const std::string unique = signin::storedOrNewUniqueCode();
        signin::record(openid, FACEBOOK_UNM, "2");
        put(LoginSystem::TOKEN_UNIQUE, openid);
        put(LoginSystem::UNIQUECODE, unique);
        closePasswordPanel();
    };
    // Nothing to undo: send has already hidden the frame and shown the toast by the time this
    // would run.
    h.onFailure = [](bool) {};
    // The frame stays up while the role choice is open.
    signin::send(q, std::move(h), alive_);
}

// ============================================================ US iOS edition

void PlatformUSAIOS::Login() {
    auto& l = loginSystem();
    const std::string storedChannel = get(LoginSystem::CHANNEL_CUR);
    // Stored text other than "105" or "104", including none, leaves the channel as it is.
    if (storedChannel == "105") LoginSystem::switchLoginChannel(Channels::USA_IOS_SERVER);
    else if (storedChannel == "104") LoginSystem::switchLoginChannel(Channels::FB_IOS_SERVER);
    const std::string region = l.currentRegion();
    const std::string openid = get(LoginSystem::OPENID);
    // Captured by value for the reply: the handler must follow the road the request was built for,
    // whatever OPENID holds by then.
    const bool fresh = openid.empty();
    QueryBuilder q;
    if (fresh) {
        q.add("region", region).add("uniqueCode", uniqueCode()).add("deviceType", model());
        q.add("channel", loginChannel()).add("origin", origin());
    } else {
        q.add("openid", openid).add("region", region).add("channel", loginChannel()).add("origin", origin());
        q.add("uniqueCode", uniqueCode()).add("deviceType", model());
    }
    postWeb(webAddress(serverAddress(), "login", q),
            [fresh](const WebReply& reply) {
                auto& l = loginSystem();
                auto role = l.takeRole(reply, true);
                // Without a role nothing is stored and the game login is not started.
                if (!role) return;
                put(LoginSystem::UNIQUECODE, l.getUniqueCode());
                put(LoginSystem::TOKEN_UNIQUE, role->openid);
                if (fresh) {
                    l.addOpenIdToUserList(role->openid, "", true, std::to_string(loginChannel()), "0");
                    // A new device keeps the connection's region and files
                    // the server under the stored one.
                    RoleRecord keep = *role;
                    keep.region = IODefines::instance().region;
                    l.applyRole(keep);
                    l.AddServer(get(LoginSystem::REGION), get(LoginSystem::REGIONNAME), get(LoginSystem::REGIONSTATE));
                } else {
                    // A known device takes both the open id and the region from the reply, and
                    // files the server under the reply's region.
                    put(LoginSystem::OPENID, role->openid);
                    l.applyRole(*role);
                    put(LoginSystem::REGION, role->region);
                    l.AddServer(role->region, get(LoginSystem::REGIONNAME), get(LoginSystem::REGIONSTATE));
                }
                // Comes last because both branches must first have applied the role and added the
                // server.
                l.GameLogin();
            },
            alive_);
}

void PlatformUSAIOS::facebookCallback(const Json& data) {
    // facebookName is handed over by address with alive_ as owner. Both are members of this
    // object, so the string and the token end together.
    signin::iosFacebook(data, Channels::FB_IOS_SERVER, &facebookName, alive_);
}

// ============================================================ iOS social sign-ins


void IosSSO::start(const char* method, int channel) {
    std::weak_ptr<int> alive = alive_;
    // The method name doubles as the callback name passed to the native side. Text that does not
    // parse becomes an empty object, so onResult still runs and its fields fall back to empty
    // text.
    native::callIos("SSOUtil", method, Json{{"callback", method}}, [this, alive, channel](const std::string& text) {
        if (alive.expired()) return;
        onResult(channel, platform::parseJson(text).value_or(Json::object()));
    });
}

void IosSSO::onResult(int channel, const Json& data) {
    // Channel 46 with user id "123" gives the account name "QQ123", and 54 gives "Weixin123". Any
    // other channel falls to "Sina", so a new channel constant needs its own case here.
    const char* prefix = channel == kQQ ? "QQ" : channel == kWeChat ? "Weixin" : "Sina";
    LoginSystem::switchLoginChannel(channel);
    const std::string userId = signin::field(data, "userid", "");
    accountName = prefix + userId;
    QueryBuilder q;
    q.add("account", userId).add("openid", "").add("token", signin::field(data, "token", ""));
    q.add("deviceType", model()).add("channel", loginChannel()).add("origin", origin()).add("uniqueCode", uniqueCode());
    q.add("type", nameInBook(accountName) ? "login" : "");
    signin::Handling h;
    h.hideOnArrival = true;
    // A list of several accounts is dropped without a dialog, and in that case neither handler
    // runs.
    h.roleChoice = false;
    h.onFailure = [](bool) { resetLoginChannel(); };
    h.onSuccess = [this](const Json& account) {
        const std::string openid = signin::field(account, "openid", "");
        // Added directly instead of through record, so the visitor entry is left untouched and the
        // account is listed with "0".
        loginSystem().addOpenIdToUserList(openid, accountName, false, std::to_string(loginChannel()), "0");
        put(LoginSystem::TOKEN_UNIQUE, openid);
        put(LoginSystem::UNIQUECODE, loginSystem().GetUniqueCode());
        closePasswordPanel();
    };
    signin::send(q, std::move(h), alive_);
    showFrame();
}

// ============================================================ Android authorisation and sharing

std::optional<std::string> TencentAccredit::errorText(const std::string& code) {
    if (code == "2") return std::string("login_txt_errorSDK_for_WX");
    if (code == "3" || code == "4") return std::string("login_txt_errorSDK");
    return std::nullopt;
}

void TencentAccredit::later(const std::string& code) {
    // Captures the code by copy, because the closure can run after the caller's string is gone. It
    // needs no this, since errorText is static.
    auto show = [code] {
        hideLoadingFrame();
        if (auto key = errorText(code)) loginToast(*key);
    };
    // With no scheduler function set, the message is shown at once instead of being lost.
    if (AppEnvironment::instance().scheduler.schedule)
        AppEnvironment::instance().after(kMessageDelay, show);
    else
        show();
}

void TencentAccredit::LoginRequestForAccredit(const std::string& result) {
    // A single character is an error code, not an account: the channel goes back to the package's
    // and the message follows after the delay.
    if (result.size() == 1) {
        resetLoginChannel();
        later(result);
        return;
    }
    // Splits at the first bar: "u1|t9" gives user "u1" and token "t9", and further bars stay in
    // the token. Without a bar both are empty.
    const auto bar = result.find('|');
    const std::string userId = bar == std::string::npos ? std::string{} : result.substr(0, bar);
    const std::string token = bar == std::string::npos ? std::string{} : result.substr(bar + 1);
    QueryBuilder q;
    q.add("openid", "").add("account", userId).add("token", token).add("deviceType", model());
    q.add("channel", loginChannel()).add("origin", origin()).add("uniqueCode", uniqueCode());
    PasswordLoginPanel::setOutTimeFlag(false);
    signin::Handling h;
    h.roleChoice = false;
    h.onFailure = [](bool) { resetLoginChannel(); };
    h.onSuccess = [this](const Json& account) {
        // A name in "params" replaces the display name and is kept for later sign-ins. When the
        // value is neither text nor a number, the present name serves as the fallback.
        if (account.contains("params")) displayName = signin::field(account, "params", displayName);
        const std::string openid = signin::field(account, "openid", "");
        loginSystem().addOpenIdToUserList(openid, displayName, false, std::to_string(loginChannel()), "0");
        put(LoginSystem::TOKEN_UNIQUE, openid);
        put(LoginSystem::UNIQUECODE, loginSystem().GetUniqueCode());
        closePasswordPanel();
        // hideOnArrival is not set for this request, so the success road has to take the frame
        // down itself.
        hideLoadingFrame();
    };
    signin::send(q, std::move(h), alive_);
}

void TencentAccredit::ShareRequestForAccredit(const std::string& result) { later(result); }

void TencentAccredit::shareBy(const char* method) {
    std::weak_ptr<int> alive = alive_;
    auto shared = native::callAndroid(native::androidClass("TencentHelper"), method, Json::array(),
                                      native::kCallbackOnly, [alive](const std::string& result) {
                                          if (alive.expired()) return;
                                          TencentAccredit::instance().ShareRequestForAccredit(result);
                                      });
    // The share could not be handed over, so no result will be reported through the callback; the
    // player is told immediately, without the delay of later().
    if (!shared.ok) {
        hideLoadingFrame();
        loginToast("share_txt_unavailable");
    }
}

// ============================================================ QQ facade

void Account::qqlogin(Handlers handlers) {
    // Skips handlers that were not set, and logs a standard exception instead of letting it travel
    // into the code that delivered the native result.
    auto guarded = [](const std::function<void()>& fn) {
        if (!fn) return;
        try {
            fn();
        } catch (const std::exception& e) {
            platform::logError(std::string("Account.qqlogin: a handler failed: ") + e.what());
        }
    };
    const TargetPlatform p = AppEnvironment::targetPlatform();
    if (p == TargetPlatform::Android) {
        // The callback keeps its own copy of the handlers because it can run after qqlogin has
        // returned. Texts other than the three known ones are ignored.
        auto r = native::callAndroid(kBridge, "accountlogin", Json::array(), native::kCallbackOnly,
                                     [handlers, guarded](const std::string& text) {
                                         if (text == "success") guarded(handlers.success);
                                         else if (text == "cancel") guarded(handlers.cancel);
                                         else if (text == "update") guarded(handlers.update);
                                     });
        // On Android the failure handler runs only when the call could not be made; the bridge's
        // own texts do not lead to it.
        if (!r.ok) guarded(handlers.failure);
        return;
    }
    if (Channels::isIosPlatform(p)) {
        // None of the four handlers is called on this road.
        native::callIos("Account", "__qqlogin");
        return;
    }
    // No QQ login on the desktop builds.
    guarded(handlers.failure);
}

void Account::qqshare(const std::string& title, const std::string& comment, const std::string& summary,
                      const std::string& picturePath) {
    if (AppEnvironment::targetPlatform() != TargetPlatform::Android) return;
    // The signature names four strings and a void result, so it must change together with the
    // array's entries and their order.
    native::callAndroid(kBridge, "accountshare", Json::array({title, comment, summary, picturePath}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

void Account::qqinvite() {
    if (AppEnvironment::targetPlatform() != TargetPlatform::Android) return;
    native::callAndroid(kBridge, "accountinvite", Json::array(), "()V");
}

// ============================================================ install

void installAccountSignIns() {
    auto& login = LoginSystem::instance();
    // Both channels share one device login. The module is looked up when the login runs, not when
    // it is installed here.
    for (int c : {Channels::USA_IOS_SERVER, Channels::FB_IOS_SERVER})
        login.channelLogins[c] = [] { PlatformUSAIOS::instance().Login(); };
}

}  // namespace kh
