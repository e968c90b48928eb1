#pragma once
// The publisher editions' login: the publisher's SDK authenticates the
// player (Android: QUERNPlatformHelper, channels 229 and 244; iOS:
// QrnUsaHelper, channel 230) and its token is exchanged at the account web
// service ("qrn/login") for the role record, which hands over to the game.
//
// The SDK's token and user id are stored only once the account service has
// accepted them (a refused login leaves the stored account as it was), and
// the role report to the SDK waits for the first player data, so that it
// carries the role's name.

#include <functional>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh {

struct RoleRecord;
struct WebReply;
class LoginSystem;
class PaySystem;

// The publisher's share card and page (settings "publisher/shareLink",
// "publisher/sharePicture", "publisher/facebookPage").
inline constexpr const char* kShareTitle = "Gullreach - GLR";
std::string publisherSetting(const char* name);

class PlatformQUERN : public Module<PlatformQUERN> {
public:
    static constexpr int logList[] = {2, 6, 20, 30, 40};

    void LoginRequestForQUERN();
    // The SDK's answer: one character is a failure, else {"token", "uid"}.
    void onSdkLogin(const std::string& result);
    // The role report ({serverid, servername, username, url, uid}).
    void LoginSuccess();
    void LogLevelUpInit();
    // The first player data of a login: the report that waited is sent.
    void onPlayerData();
    // uid_openid_region_model_origin_loginChannel_payChannel, sent with
    // every purchase of the edition too.
    static std::string extraString();

    // ---- purchases (the publisher's purchase page) ----
    // The store product of a recharge id; nothing for an id the store does not sell.
    static std::optional<std::string> productId(int rechargeId);
    void PayRequestForQUERN(const std::string& itemName, int itemIndex, const std::string& itemSale, int itemCash);

    // ---- events (channels 229 and 244) ----
    static constexpr const char* logToken[] = {"lv2", "lv6", "lv20", "lv30", "lv40"};
    // The level's event, once per device (the "LV<level>" marks).
    void LogLevelUpEvent(int level);

    void onInvited();
    // The share card; a successful share runs onShared (the caller's share reward).
    void ShareFaceBookFriends(const std::string& disc, std::function<void()> onShared = {});
    void ShowQNMenu();
    // The Android side's restart entry.
    void PlatformQUERNRestart();

private:
    void onRoleReply(const WebReply& reply, const std::string& token, const std::string& sdkUid);
    bool reportWaiting_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class PlatformQrnUsaIOS : public Module<PlatformQrnUsaIOS> {
public:
    void Login();
    // The helper's answer {code, token}.
    void PlatformQrnUsaIOSLoginCallBack(const platform::Json& data);
    // At most once per run; the player model calls it with every player
    // data, so the first call after the login carries the role's name.
    void setUserInfo();

    // ---- purchases ----
    static std::optional<std::string> productId(int rechargeId);
    // uid_openid_region_model_origin_loginChannel_loginChannel (the pay
    // channel of this edition is its login channel).
    static std::string extraString();
    void Pay(int itemid);

    // ---- events ----
    void setLevel(int level);

    // ---- Facebook features ----
    // The iOS helper's answer to a successful invitation: counts it (from 0
    // in a run) and reports the day's first to the activity server.
    static constexpr int kInvitesPerDay = 1;
    void PlatformQrnUsaIOSInviteCallBack();
    // A text becomes the share card; a table goes as it is; anything else is empty.
    void Share(const platform::Json& shareMsg);

private:
    bool userInfoSent_ = false;
    int inviteTimes_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The publisher's roads, each from the adapter of its edition that is in
// the set: the SDK logins of channels 229 and 244 (Android) and 230 (iOS)
// into the login system, the purchase pages of 229 and 230 into the pay
// system (244's purchases are the Amazon store's, bound with the sign-ins).
void bindPublisherLogins(LoginSystem& login);
void bindPublisherPays(PaySystem& pay);

}  // namespace kh
