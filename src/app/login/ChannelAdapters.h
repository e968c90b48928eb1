#pragma once
// The channel login adapters of the Chinese Android store builds, and the
// account and purchase operations of the store SDKs among them.
//
// Twelve stores (Xiaomi, Dangle, Anzhi, Gionee, Wandoujia, Baidu, Huawei,
// OPPO, Lenovo, 360, KS, YYH) share one login road: the store's SDK logs the
// player in and hands its result text to the member's result entry; the
// adapter sends the SDK's proof to the account web service
// ("platform/common/login") and, with the role it answers, fills the
// connection settings and hands over. The members differ only in the data of
// their row of members(): how the result text reads, the keys of the
// request, which unique code is stored and one SDK call after success.
//
// Seven of them (KS, Lenovo, 360, YYH, Baidu, Huawei, OPPO) also own the
// account and the payment: their switch, exit and logout end in a restart,
// the end of the process or a new login, and PaySystem hands them its
// purchases (PaySystem::adapterPays). The client waits for no purchase
// result; the game server grants the goods when the store notifies it.
//
// No result text, user id, token, order payload or request address is
// written to a log.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

struct CashRow;
struct WebReply;

class ChannelAdapters : public Module<ChannelAdapters> {
public:
    // How a member's result text reads.
    enum class Format {
        Bar,         // user id "|" token (the token is all after the first "|")
        Hash,        // user id "#" token "#" ... (further fields ignored)
        Comma,       // user id "," token
        TokenAlone,  // the whole text is the token
        JsonToken,   // a JSON object whose `token` is the token
        Status,      // status "," token; status "0" is success
    };
    // What marks a failed or cancelled SDK login.
    enum class Failure { OneByte, TextZero, None, StatusNotZero };
    // Which unique code a success stores: the device's, or the stored one
    // (a fresh one from the native side when nothing is stored at all).
    enum class Unique { Held, StoredOrNew };
    enum class Extra { None, QihooLoginInfo, YyhSwitch };

    struct Member {
        const char* name;
        int channel;
        const char* classPath;  // below "com/morrowdale/games/"
        const char* loginMethod;
        Format format;
        Failure failure;
        std::vector<const char*> keys;  // after channel, region, deviceType
        Unique unique;
        Extra extra;
        bool keepsFunctions;  // Baidu, Huawei, OPPO: LoginRequest(reporter, login)
    };

    struct Parsed {
        bool failed = false;
        std::string uid, token;
    };

    static const std::vector<Member>& members();
    static const Member* member(int channel);
    static std::string classPath(const Member& m);
    static Parsed parse(const Member& m, const std::string& text);

    // Binds the logins into the login system (channelLogins for the members
    // started by the dispatch, channelResults for those whose bridge the
    // dispatch calls itself) and the purchases into PaySystem.
    void install();

    // ---- login ----
    // Starts the SDK login of the member of channel (Lenovo, 360, KS, YYH).
    void startLogin(int channel);
    // Baidu, Huawei, OPPO: keeps both functions, then, on the member's own
    // channel only, starts the SDK login and registers the logout entry.
    void LoginRequest(int channel, std::function<void(long long code)> errorReporter, std::function<void()> login);
    // The member's login-result entry (LoginRequestForMI, ...ForAnz, ...).
    void onLoginResult(int channel, const std::string& text);

    // ---- account operations ----
    void SwitchRequestForKS();
    void ExitRequestForKS();
    void SwitchRequestForQiHoo360();
    void ExitRequestForQiHoo360();
    void yyhswitch();
    void yyhloginout();
    // Baidu, Huawei, OPPO: the SDK's logout, on the member's own channel only.
    void Logout(int channel);
    // The logout entry registered at login: a restart.
    void onLogout();
    // OPPO: region, role name and level to the SDK (no channel check).
    void sendUserInfo();

    // ---- purchases ----
    // The purchase of row by the member of channel; Baidu, Huawei and OPPO
    // act only on their own channel.
    void pay(int channel, const CashRow& row);
    // Lenovo's order id: server time "_" uid and a number 1..10000 right after it.
    static std::string lenovoOrderId(int random);
    // Baidu's bill number: server time, uid and a number 1..999, unseparated.
    static std::string baiduBillNumber(int random);

    bool hasKeptFunctions(int channel) const { return kept_.count(channel) != 0; }

private:
    struct Kept {
        std::function<void(long long)> errorReporter;
        std::function<void()> login;
    };
    void sendLogin(const Member& m, const Parsed& parsed);
    void onReply(const Member& m, const WebReply& reply);
    std::string uniqueCodeFor(const Member& m) const;
    static int random(int lo, int hi);

    std::map<int, Kept> kept_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
