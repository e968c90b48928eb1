#pragma once
// The login system: from the login button to a running game connection.
//
// Index
//   - storage keys, the account book and the six recent servers (LoginAccounts.cpp)
//   - device model, unique code and the new-device flag (LoginSystem.cpp)
//   - the channel dispatch, the own road and the role-list replies (LoginRoad.cpp)
//   - the hand-over GameLogin and the developer paths (LoginSystem.cpp)
//   - the server region requests (LoginRoad.cpp)
//   - own-account operations and the in-controller channel logins (LoginAccountOps.cpp)
//   - input checks of the account and naming fields (LoginChecks.cpp)
//
// The login screen and its panels are reached through `screen` (hooks the
// scenes bind; unbound hooks do nothing). Every request goes through
// webAddress; no address, reply, token, password or secret is logged.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/ChosenServer.h"
#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class EditBox;
}
namespace platform {
class QueryBuilder;
}
struct WebReply;

// One element of `content` of every login reply.
struct RoleRecord {
    std::string openid;
    std::string server;
    int port = 0;
    std::string secret;  // the auth line's login secret; never logged
    std::string uid;
    std::string region;
    bool isnew = false;

    // Nothing when the value is not an object or lacks the user id or server.
    static std::optional<RoleRecord> from(const platform::Json& value);
};

// One of the six recent servers; an empty slot has three empty texts.
struct RecentServer {
    std::string id, name, state;
    bool operator==(const RecentServer&) const = default;
};

// One account of the device's account book.
struct BookAccount {
    std::string openid, account, channel, isbind;
    bool operator==(const BookAccount&) const = default;
};

// Verdict of a field check: accepted, refused, empty (neither), or a well
// formed name that the name filter reports.
enum class FieldVerdict { Accepted, Refused, Empty, Filtered };

class LoginSystem : public Module<LoginSystem> {
public:
    // ---- storage keys -------------------------------------------------------
    static constexpr const char* UNIQUECODE = "UniqueCodeKey";
    static constexpr const char* OPENID = "OpenIdKey";
    static constexpr const char* CHANNEL_CUR = "Channel_cur";
    static constexpr const char* ISBIND_CUR = "IsBInd_cur";
    static constexpr const char* ACCOUNT = "AccountKey";
    static constexpr const char* TOKEN_UNIQUE = "token_unique";
    static constexpr const char* REGION = chosenserver::kRegionKey;
    static constexpr const char* REGIONNAME = "RegionNameKey";
    static constexpr const char* REGIONSTATE = "RegionStateKey";
    static constexpr const char* OPENID_LIST = "openid_list";
    static constexpr const char* ACCOUNT_LIST = "AccountKey_list";
    static constexpr const char* CHANNEL_LIST = "Channel_list";
    static constexpr const char* ISBIND_LIST = "IsBind_list";
    static constexpr const char* OPENID_VISITOR = "OpenIdKey_visitor";
    static constexpr const char* ACCOUNT_VISITOR = "AccountKey_visitor";
    static constexpr const char* CHANNEL_VISITOR = "Channel_visitor";
    static constexpr const char* ISBIND_VISITOR = "IsBind_visitor";
    static constexpr const char* DEVICE_ACCOUNT_VISITER = "DeviceAccount_visitor";
    static constexpr const char* REGION_ID = "RegionId_";
    static constexpr const char* REGION_NAME = "RegionName_";
    static constexpr const char* REGION_STATE = "RegionState_";
    static constexpr const char* REGION_ROLE_NAME = "RegionRoleName_";
    static constexpr const char* REGION_ROLE_HEAD = "RegionRoleHead_";
    static constexpr const char* REGION_KEY = "_Key";
    static constexpr int kRecentServers = 6;
    static constexpr double kStepInterval = 0.1;

    // Works out the device model, unique code and new-device flag, and reads
    // the developer fields of a development build.
    LoginSystem();
    ~LoginSystem();

    // ---- device identity ----------------------------------------------------
    std::string getDeviceName() const { return deviceName_; }
    std::string GetModel() const { return deviceName_; }
    std::string getUniqueCode() const { return uniqueCode_; }
    std::string GetUniqueCode() const { return uniqueCode_; }
    bool isNewDevice() const { return newDevice_; }
    // The stored unique code; on a device with neither a stored open id nor
    // a stored code, a fresh one from the native side (iOS or Android form),
    // or this device's own stored code where the native side has none.
    std::string storedOrNewUniqueCode(bool ios = false) const;
    // The stored server, or the connection's when none is stored.
    std::string currentRegion() const;
    // Removes blanks, "_", ",", "&" and "?" and keeps at most 20 bytes, cut
    // before a character that would not fit whole.
    static std::string cleanDeviceName(const std::string& model);

    // ---- account book and recent servers ------------------------------------
    std::vector<std::string> getOpenIdList() const;
    std::vector<std::string> getUserNameList() const;
    std::vector<std::string> getChannelList() const;
    std::vector<std::string> getIsBindList() const;
    std::vector<BookAccount> accountBook() const;
    void addOpenIdToUserList(const std::string& openid, const std::string& username, bool isVisitor,
                             const std::string& channel, const std::string& isBInd);
    void deleteOpenIdToUserList(const std::string& openid, const std::string& username, bool isVisitor);
    std::optional<std::string> getOpenIdFromUserListByIndex(int index) const;
    bool checkVisitor() const;
    void setLoginChannel(int channel) { loginChannel_ = channel; }
    // Rewrites the build's login channel (LOGIN_CHANNEL), which the login
    // road and the kit both read, for the rest of the run.
    static void switchLoginChannel(int channel);
    std::optional<int> getLoginChannel() const { return loginChannel_; }
    std::vector<RecentServer> recentServers() const;
    void AddServer(const std::string& regionid, const std::string& regionname, const std::string& regionstate);
    void DelServer(const std::string& regionid, const std::string& regionname = {},
                   const std::string& regionstate = {});
    void AddRoleInfo(const std::string& regionid, const std::string& roleHead, const std::string& roleName);

    // ---- the login road -----------------------------------------------------
    void LoginRequest();
    void LoginFaceBook();
    // Logs in with the role picked on the role-choice panel.
    void HefuFunction(const platform::Json& role);
    // The hand-over: registry, connection, handler table, connect and the
    // connection step, once per process.
    void GameLogin();
    bool handedOver() const { return isInit; }
    // Opens the game connection to the connection settings' address and
    // schedules its step (the hand-over and the start's developer roads).
    bool connectGame(double stepInterval);

    // The role-list rules shared with the channel adapters: the role to log
    // in with, or nothing when the reply was handled (an error toast, the
    // role choice, a reply after the hand-over).
    std::optional<RoleRecord> takeRole(const WebReply& reply, bool rebuildOnTransportFailure);
    // The six connection settings from a role.
    void applyRole(const RoleRecord& role);

    // Channel logins of adapters of later builds, by login channel.
    std::map<int, std::function<void()>> channelLogins;
    // Results of the channel SDKs whose callbacks live in adapters, by channel.
    std::map<int, std::function<void(const std::string&)>> channelResults;

    // Reports: the new-account attribution report (AdsupportSystem.Register
    // unless bound otherwise) and the purchase tracking of the new US
    // Android edition (PlatformNewUSGoogle.registerAdjustPurcess).
    std::function<void()> newAccountReport;
    std::function<void()> registerAdjustPurcess;

    // ---- server regions -----------------------------------------------------
    void StartRequest();
    // What the login button does: the loading frame, then LoginRequest.
    void pressLoginButton();
    // Development builds: press the login button once the login screen is
    // ready (setting "developer/autoLogin").
    bool autoLogin = false;
    void ServerChooseRequest();
    // The cross-server view's server list (WorldBattleSystem.serverIsHave, .serveList).
    bool serverIsHave = true;
    platform::Json serveList;

    // ---- own-account operations ---------------------------------------------
    using WebResponse = std::function<void(int errorCode, const std::string& body)>;
    void BindLoginRequest(const std::string& account, const std::string& password, const std::string& phone = {});
    void RegisterLoginRequest(const std::string& account, const std::string& password, const std::string& phone = {});
    void AccountPasswordLoginRequest(const std::string& account, const std::string& password);
    void AccountBindEmail(const std::string& account, const std::string& password, const std::string& email,
                          WebResponse response);
    void AccountChangePwd(const std::string& account, const std::string& oldPassword,
                          const std::string& newPassword, WebResponse response);
    void AccountFindBack(const std::string& account, const std::string& email, WebResponse response);
    void checkBindMail(const std::string& account, WebResponse response);
    void registBindEmail(const std::string& account, const std::string& pwd, const std::string& email,
                         WebResponse response);
    void registeAndBindEmail();
    // A bound visitor account: the visitor's open id becomes the current own
    // account under this name, and the device has no visitor any more.
    void keepBoundVisitor(const std::string& account);
    static std::optional<std::string> Encryption(const std::string& value);
    static std::optional<std::string> Decryption(const std::string& value);

    // ---- channel logins of the controller -----------------------------------
    void LoginRequestForPP(const std::string& token);
    void LoginRequestForQQ(const std::string& pfOpenid);
    void LoginRequestForUC(const std::string& token);

    // ---- input checks -------------------------------------------------------
    FieldVerdict EditBoxStrNumCheck(engine::EditBox& editbox) const;
    FieldVerdict EditBoxPhoneNumCheck(engine::EditBox& editbox) const;
    FieldVerdict EditBoxPersonNameCheck(engine::EditBox& editbox) const;
    FieldVerdict EditBoxShipNameCheck(engine::EditBox& editbox) const;
    // The text rules behind them; `hint` gets the localisation key of the hint.
    static FieldVerdict accountFieldVerdict(const std::string& text, std::string* hint = nullptr);
    static FieldVerdict mailFieldVerdict(const std::string& text, std::string* hint = nullptr);
    // A mail address as the mail field takes it: at most 50 bytes, letters
    // and digits before the first "@", and after it once the dots are out.
    static bool isMailAddress(const std::string& text);

    // ---- developer paths ----------------------------------------------------
    // On the local channel: the test account and the forced login rewrite the
    // connection settings (development builds only).
    void IpAndPortChange();
    std::string testUid;
    std::string testChannel;
    std::string _isForceLogin;
    std::string _inputServer;
    std::string _inputPort;
    std::string _inputUID;

    long long GOOGLE_ANALYZER_LOADER_TIME = 0;

private:
    enum class Road { FirstLogin, StoredAccount, Visitor, Hefu };
    void ownRoad(bool withIdfa, bool visitorBranch, std::optional<int> storedChannel);
    std::optional<std::string> deviceIdfa() const;
    // The role-list rules: the role to log in with, or nothing when the
    // reply was handled (an error, the role choice, a late reply).
    void onRoleReply(Road road, const WebReply& reply);
    void loginWithRole(Road road, const RoleRecord& role);
    void reportNewAccount(const RoleRecord& role);
    void startStoreBilling();
    void ensureUniqueCode();
    void onAccountReply(const std::string& kind, const WebReply& reply);
    void sendAccountOperation(const std::string& path, const platform::QueryBuilder& query,
                              WebResponse response);
    void channelRoleRequest(const std::string& path, const std::string& tokenKey, const std::string& token,
                            bool withUniqueCode, bool tokenFromRole);
    void loadDeveloperFields();
    void loginScreenReady();
    void bindChannelBridge(int channel, const char* className, const char* method);

    std::string deviceName_ = "unknown";
    std::string uniqueCode_;
    bool newDevice_ = false;
    std::optional<int> loginChannel_;
    std::string lastAccount_;
    bool isInit = false;
    std::uint64_t stepHandle_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
