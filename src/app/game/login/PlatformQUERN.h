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

#include <string>

#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh {

struct RoleRecord;
struct WebReply;

class PlatformQUERN : public Module<PlatformQUERN> {
public:
    static constexpr int logList[] = {2, 6, 20, 30, 40};

    void LoginRequestForQUERN();
    // The SDK's answer: one character is a failure, else {"token", "uid"}.
    void onSdkLogin(const std::string& result);
    // The role report ({serverid, servername, username, url, uid}).
    void LoginSuccess();
    void LogLevelUpInit();
    void LogoutFromQUERN();
    void SDKLogin();
    // The first player data of a login: the report that waited is sent.
    void onPlayerData();
    // uid_openid_region_model_origin_loginChannel_payChannel, sent with
    // every purchase of the edition too.
    static std::string extraString();
    bool reportWaiting() const { return reportWaiting_; }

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
    void SwitchAccount();
    bool userInfoSent() const { return userInfoSent_; }

private:
    bool userInfoSent_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
