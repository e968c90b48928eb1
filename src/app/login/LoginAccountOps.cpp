// Own-account operations against the account web service (register, account
// login, binding the visitor account, mail and password requests) and the
// three channel logins that live in the controller (PP, QQ, UC).

#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/WebExchange.h"
#include "app/base/AppEnvironment.h"
#include "platform/KeyValueStore.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;

namespace {

using namespace login_local;


// The substitution that passwords pass through before they leave the device:
// the letter or digit at position n of kPlain becomes the one at position n
// of kCipher. The account web service knows the same table.
constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Must hold as many characters as kPlain, because a position found in one is used as an index into
// the other. No character may appear twice, or Decryption could not tell which original it came
// from.
constexpr std::string_view kCipher = "f1KBugWm2J8rSdeU3NxIkAhLbDjsCFocVwMv7Yin9ZTpPqGQaRyO5XlEH4t06z";

// Works in both directions: the caller picks one by the order of the two tables. Empty input gives
// an empty string, which is a result, unlike nullopt.
std::optional<std::string> substitute(const std::string& value, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        auto at = from.find(c);
        // Characters outside the table never reach here (the field checks
        // refuse them); should one come, nothing is sent rather than a
        // password half in clear.
        if (at == std::string_view::npos) return std::nullopt;
        out += to[at];
    }
    return out;
}

// For queries, which need plain text: a missing result turns into an empty string here, whereas
// Encryption passes the empty optional on to its caller.
std::string substituted(const std::string& password) { return substitute(password, kPlain, kCipher).value_or(""); }

}  // namespace

std::optional<std::string> LoginSystem::Encryption(const std::string& value) {
    return substitute(value, kPlain, kCipher);
}

// The same walk with the tables swapped, so it undoes Encryption for text made of letters and
// digits.
std::optional<std::string> LoginSystem::Decryption(const std::string& value) {
    return substitute(value, kCipher, kPlain);
}

// Common road of the mail and password requests. The caller receives the raw code and body and
// decodes them itself, unlike the postWeb requests below, whose reply goes to onAccountReply.
void LoginSystem::sendAccountOperation(const std::string& path, const QueryBuilder& query, WebResponse response) {
    std::weak_ptr<int> alive = alive_;
    std::string url = webAddress(serverAddress(), path, query);
    postWebData(url, [alive, response = std::move(response)](int code, const std::string& body) {
        // The response is dropped when this object is gone, since it may refer to screens or state
        // that went with it, and also when the caller passed none.
        if (alive.expired() || !response) return;
        response(code, body);
    });
}

void LoginSystem::BindLoginRequest(const std::string& account, const std::string& password, const std::string& phone) {
    // Remembered because onAccountReply records the account under this name; it reads just the
    // open id from the reply. A later account operation overwrites it.
    lastAccount_ = account;
    QueryBuilder q;
    // The visitor's open id tells the service which existing account receives the name and
    // password, so this must run while OPENID_VISITOR is still stored.
    q.add("openid", get(OPENID_VISITOR)).add("account", account).add("token", substituted(password));
    // The phone argument is sent under the key "email", as in RegisterLoginRequest.
    q.add("email", phone).add("origin", origin()).add("region", get(REGION)).add("channel", loginChannel());
    q.add("uniqueCode", uniqueCode_).add("deviceType", deviceName_);
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), "account", q), [this](const WebReply& r) { onAccountReply("bind", r); },
            alive);
}

void LoginSystem::RegisterLoginRequest(const std::string& account, const std::string& password,
                                       const std::string& phone) {
    lastAccount_ = account;
    QueryBuilder q;
    // Register and login use the same "account" path, and the type value tells them apart. The
    // bind request sends no type but an open id.
    q.add("account", account).add("token", substituted(password)).add("type", "register");
    q.add("deviceType", deviceName_).add("email", phone).add("channel", loginChannel()).add("origin", origin());
    q.add("uniqueCode", uniqueCode_).add("deviceType", deviceName_);
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), "account", q), [this](const WebReply& r) { onAccountReply("register", r); },
            alive);
}

void LoginSystem::AccountPasswordLoginRequest(const std::string& account, const std::string& password) {
    lastAccount_ = account;
    QueryBuilder q;
    q.add("account", account).add("token", substituted(password)).add("type", "login").add("origin", origin());
    q.add("channel", loginChannel()).add("origin", origin()).add("uniqueCode", uniqueCode_);
    q.add("deviceType", deviceName_);
    // The device id is added on Android when the native side returns one; without it the login
    // goes out with the parameter missing.
    if (AppEnvironment::instance().platform == TargetPlatform::Android)
        if (auto idfa = native::mainClassText("getUserDeviceId")) q.add("idfa", *idfa);
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), "account", q), [this](const WebReply& r) { onAccountReply("login", r); },
            alive);
}

// Common end of bind, register and login. The kind is fixed by the request that was sent, not read
// from the reply.
void LoginSystem::onAccountReply(const std::string& kind, const WebReply& reply) {
    if (checkWebReply(reply) != WebVerdict::Ok) return;
    const Json* content = reply.content();
    std::string openid = content != nullptr && content->is_object() ? platform::jsonString(*content, "openid") : "";
    // Handled before the open id check, because binding keeps the visitor's stored open id and
    // does not need one in the reply.
    if (kind == "bind") {
        keepBoundVisitor(lastAccount_);
        loginToast("visitor_txt_web_binded");
        PasswordLoginPanel::Close();
        hideLoadingFrame();
        return;
    }
    if (openid.empty()) {
        // Success that names no account cannot be recorded.
        hideLoadingFrame();
        loginToast("login_txt_error_3");
        return;
    }
    // Puts the account at the front of the book and makes it the current one. The arguments say it
    // is not a visitor, its channel is "1" and its bind mark is "0"; an older record with the same
    // open id is replaced.
    addOpenIdToUserList(openid, lastAccount_, false, "1", "0");
    put(UNIQUECODE, uniqueCode_);
    PasswordLoginPanel::Close();
    hideLoadingFrame();
    // Set after the account is stored, and for a registration alone, so a plain login leaves the
    // flag as it was.
    if (kind == "register") StartupGlobals::instance().isClickRegister = true;
}

// Turns the visitor into a named account with the same open id. The id must be read for the book
// before OPENID_VISITOR is emptied; the other way round addOpenIdToUserList would get an empty id
// and record nothing.
void LoginSystem::keepBoundVisitor(const std::string& account) {
    addOpenIdToUserList(get(OPENID_VISITOR), account, false, "1", "0");
    put(ACCOUNT, account);
    // With the visitor id empty, checkVisitor returns false, so the same open id now counts as an
    // ordinary account.
    put(OPENID_VISITOR, "");
    put(DEVICE_ACCOUNT_VISITER, "");
}

void LoginSystem::AccountBindEmail(const std::string& account, const std::string& password, const std::string& email,
                                   WebResponse response) {
    lastAccount_ = account;
    QueryBuilder q;
    q.add("channel", loginChannel()).add("account", account).add("password", substituted(password));
    q.add("mail", email).add("uid", uid());
    sendAccountOperation("mail/bind", q, std::move(response));
}

void LoginSystem::AccountChangePwd(const std::string& account, const std::string& oldPassword,
                                   const std::string& newPassword, WebResponse response) {
    lastAccount_ = account;
    QueryBuilder q;
    q.add("channel", loginChannel()).add("account", account).add("oldPassword", substituted(oldPassword));
    // Both passwords pass through the same substitution, so the service can compare the old one in
    // the form it got at login.
    q.add("newPassword", substituted(newPassword));
    sendAccountOperation("password/modify", q, std::move(response));
}

void LoginSystem::AccountFindBack(const std::string& account, const std::string& email, WebResponse response) {
    lastAccount_ = account;
    QueryBuilder q;
    q.add("channel", loginChannel()).add("account", account).add("mail", email);
    sendAccountOperation("password/find", q, std::move(response));
}

// Asks whether a mail is bound and carries no password. registeAndBindEmail uses the answer to
// decide whether to open the mail panel.
void LoginSystem::checkBindMail(const std::string& account, WebResponse response) {
    lastAccount_ = account;
    QueryBuilder q;
    q.add("channel", loginChannel()).add("account", account);
    sendAccountOperation("mail/bind/check", q, std::move(response));
}

// Names the account, its mail and the visitor's open id in one request, so a visitor gets both at
// once; AccountBindEmail, by contrast, sends no open id.
void LoginSystem::registBindEmail(const std::string& account, const std::string& pwd, const std::string& email,
                                  WebResponse response) {
    lastAccount_ = account;
    QueryBuilder q;
    q.add("channel", loginChannel()).add("account", account).add("password", substituted(pwd));
    q.add("mail", email).add("openid", get(OPENID_VISITOR)).add("uid", uid());
    sendAccountOperation("accountAndMail/bind", q, std::move(response));
}

void LoginSystem::registeAndBindEmail() {
    // A visitor has no named account to ask about, so the panel that registers and binds together
    // opens without a request.
    if (checkVisitor()) {
        LoginUI::openRegistBindEmail(Config_LocaleText::instance().lang("panel_passwordlogin_txt_bind_email_tip3"));
        return;
    }
    // No account on this device yet (a channel or a fresh login): there is
    // nothing to bind a mail to, which the player is told.
    if (get(ACCOUNT).empty()) return loginToast("panel_accountform_txt_no_account");
    checkBindMail(get(ACCOUNT), [](int errorCode, const std::string& body) {
        // checkBindMail hands over the raw reply, so it is decoded here. Code 20 opens the bind
        // panel; other codes and unreadable replies leave the screen unchanged.
        WebReply reply = decodeWebReply(errorCode, body);
        if (!reply.decoded()) return;
        if (reply.code() == 20) LoginUI::openBindEmail();
    });
}

// ---- channel logins of the controller ---------------------------------------

void LoginSystem::channelRoleRequest(const std::string& path, const std::string& tokenKey, const std::string& token,
                                     bool withUniqueCode, bool tokenFromRole) {
    // Shared by the three channel logins. They differ in path, in the key the token travels under,
    // in whether the unique code is added, and in whether the reply's open id replaces the stored
    // token.
    QueryBuilder q;
    q.add("channel", loginChannel()).add("region", currentRegion()).add("deviceType", deviceName_);
    q.add(tokenKey, token).add("origin", origin());
    if (withUniqueCode) q.add("uniqueCode", uniqueCode_);
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), path, q),
            [this, tokenFromRole](const WebReply& r) {
                // Without a role in the reply the login ends here, and TOKEN_UNIQUE keeps the
                // value stored before the request.
                auto role = takeRole(r, false);
                if (!role) return;
                // Must come before loginWithRole, so that the login continues with the open id
                // already stored in place of the channel's token.
                if (tokenFromRole) put(TOKEN_UNIQUE, role->openid);
                loginWithRole(Road::Hefu, *role);
            },
            alive);
}

void LoginSystem::LoginRequestForPP(const std::string& token) {
    channelRoleRequest("platform/login", "token", token, false, false);
}

void LoginSystem::LoginRequestForQQ(const std::string& pfOpenid) {
    if (native::isFailureText(pfOpenid) || pfOpenid.empty()) {
        // With the login screen open, its own QQ state has to be cleared; without one, the loading
        // frame is all there is to take down.
        if (LoginUI::getInstance())
            LoginUI::clearQQLogin();
        else
            hideLoadingFrame();
        return;
    }
    // The open id is already the lasting identity here, so it is stored at once and the reply does
    // not replace it.
    put(TOKEN_UNIQUE, pfOpenid);
    channelRoleRequest("platform/login", "pf_openid", pfOpenid, true, false);
}

void LoginSystem::LoginRequestForUC(const std::string& token) {
    if (native::isFailureText(token) || token.empty()) {
        hideLoadingFrame();
        return;
    }
    // Holds the channel's token until the reply arrives; the last argument below then has it
    // replaced by the role's open id.
    put(TOKEN_UNIQUE, token);
    channelRoleRequest("platform/common/login", "token", token, true, true);
}

}  // namespace kh
