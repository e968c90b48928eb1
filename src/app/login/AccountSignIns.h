#pragma once
// Sign-ins with an outside account that make it the device's current
// account without entering the game: Google sign-in and Facebook on the US
// Android edition, Facebook on the first US iOS edition (with that
// edition's device login), and the social accounts of the own account
// platform (QQ, WeChat and Weibo on iOS, the QQ/WeChat authorisation and
// sharing on Android, and the small QQ facade `Account`).
//
// Each sends the SDK's user id and token to the account web service's
// "account" request, which binds the visitor account to the outside account
// or logs in to the account bound to it; a good reply records that account
// in the account book, and the next press of the login button takes the
// own road with it. They share one reply handling (signin::send) and one
// way of recording the account (signin::record).
//
// No user id, token, request address or reply body is written to a log.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace platform {
class QueryBuilder;
}

namespace signin {

struct Handling {
    // Hide the loading frame as soon as the reply arrives, whatever it holds.
    bool hideOnArrival = false;
    // A list of several accounts opens the role choice; otherwise it is left alone.
    bool roleChoice = true;
    // After the failure's toast (the frame is hidden by then); transport
    // tells a failed request from a refused or unreadable reply.
    std::function<void(bool transport)> onFailure;
    // One account record.
    std::function<void(const platform::Json& account)> onSuccess;
};

// POSTs "account" with query and handles the reply: a transport error, an
// unreadable reply or a service code hides the loading frame and shows its
// toast; a list of several records opens the role choice (when asked); one
// record (an object, or a list of one) goes to onSuccess.
void send(const platform::QueryBuilder& query, Handling handling, std::weak_ptr<void> owner);

// Records the account of a good reply: an empty open id means the visitor
// account was bound (it is listed as bound, "1", and the visitor open id is
// cleared); otherwise the reply's account is listed, not bound ("0").
// Answers the open id that was recorded.
std::string record(const std::string& replyOpenid, const std::string& name, const std::string& channelText);

// The stored unique code, or, when neither an open id nor a unique code is
// stored, a fresh one from the native side (the device's own stored code
// where there is none).
std::string storedOrNewUniqueCode();

// The Facebook sign-in of the iOS US editions, from the helper's result
// {status, userid, token, username}: nothing unless status is 0; the login
// channel becomes `channel` for the run and *accountName the Facebook name.
// On the visitor account it binds, otherwise it logs in (type "login" when
// the name is in the account book); a good reply records the account under
// the channel's text, and a transport error opens the login screen again.
void iosFacebook(const platform::Json& data, int channel, std::string* accountName, std::weak_ptr<void> owner);

// A text or number field of a JSON object as text; fallback when absent.
std::string field(const platform::Json& object, const char* key, const std::string& fallback);

}  // namespace signin

// Google sign-in of the US Google edition.
class PlatformNewUSGoogleLogin : public Module<PlatformNewUSGoogleLogin> {
public:
    static constexpr int kMinMainVersion = 66;
    void LoginRequestForGoogle();
    // The native sign-in's result: one character is a failure or a cancel,
    // else {"userId", "sessionId", "username"}.
    void onSignIn(const std::string& result);
    bool isShowGoogleLogin();

    std::string GoogleLogin_UID = "0";
    std::string GoogleLogin_UNM;
    int mainVersionCode = 0;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Facebook sign-in of the US Android edition.
class PlatformFaceBook : public Module<PlatformFaceBook> {
public:
    void LoginRequestForFaceBookX();
    // One character, or a text that is not a JSON object, is a failure.
    void onSignIn(const std::string& result);

    std::string FACEBOOK_UID = "0";
    std::string FACEBOOK_UNM;

    // ---- app events (nothing on the publisher channels) ----
    // Android: the native Facebook events; iOS: PlatformUSAIOS's.
    void LogLevelup(int curlevel);
    void LogRegisterRole();
    // uid, gems bought, item name and the price in cents.
    void LogPurchase(int cash, const std::string& name, long long cents);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The first US iOS edition: the device login (channels 104 and 105) and the
// Facebook sign-in.
class PlatformUSAIOS : public Module<PlatformUSAIOS> {
public:
    void Login();
    // The iOS Facebook helper's result {status, userid, token, username}.
    void facebookCallback(const platform::Json& data);

    // ---- purchases ----
    void Pay(int itemid);
    // The pay helper's entries: a failure text, the end of a purchase, a
    // completed purchase ({id, order}).
    void USAPayStatus(const std::string& text);
    void USAPayComplete();
    void USAIOSPayEvent(const platform::Json& data);

    // ---- app events ----
    void Register();
    void tutorial();
    void Level();
    void RoleRegister();
    void RoleLogin();

    std::string facebookName = "facebook";

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// QQ, WeChat and Weibo sign-ins of the own account platform on iOS.
class IosSSO : public Module<IosSSO> {
public:
    static constexpr int kQQ = 46, kWeChat = 54, kWeibo = 48;
    // The result entry of a member ({userid, token}).
    void onResult(int channel, const platform::Json& data);

    std::string accountName;

private:
    void start(const char* method, int channel);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The QQ/WeChat authorisation and sharing of the Android builds.
class TencentAccredit : public Module<TencentAccredit> {
public:
    static constexpr double kMessageDelay = 1.0;
    // The authorisation result: user id "|" token, or one byte, an error code.
    void LoginRequestForAccredit(const std::string& result);
    void ShareRequestForAccredit(const std::string& result);
    // The WeChat user name's entry of the Android side: nothing to do here.
    void LoginForGetWeiXinUserName(const std::string& /*userId*/, const std::string& /*token*/) {}
    // The display name of the next authorisation's account.
    void SetUserNameForOurChannel(const std::string& name) { displayName = name; }
    // Hands a share to the Tencent helper, which calls the share-result
    // entry when it is done; without the helper (the desktop has none) the
    // player is told that sharing is not available.
    void ShareMsgToQQ() { shareBy("shareForQQ"); }
    void ShareMsgToWeiXin() { shareBy("shareForWX"); }
    // Weibo has no share on this side.
    void ShareMsgToSina() {}
    // The message of an authorisation or share error code; nothing for the others.
    static std::optional<std::string> errorText(const std::string& code);

    std::string displayName = "9527";

private:
    void later(const std::string& code);
    void shareBy(const char* method);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The QQ facade on its own bridge class.
struct Account {
    static constexpr const char* kBridge = "com/morrowdale/game/emberfolds/Emberfolds";
    struct Handlers {
        std::function<void()> success, failure, cancel, update;
    };
    static void qqlogin(Handlers handlers);
    // Android only: hands the four texts to the facade's share, and asks it
    // to invite friends; neither answers.
    static void qqshare(const std::string& title, const std::string& comment, const std::string& summary,
                        const std::string& picturePath);
    static void qqinvite();
};

// Binds the sign-ins for the login flow (the device login of channels 104
// and 105, the login screen's ports).
void installAccountSignIns();

}  // namespace kh
