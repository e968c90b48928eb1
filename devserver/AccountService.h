#pragma once
// The account web service and its siblings as the client's platform layer
// meets them: logins with role lists, server regions, own accounts, mail and
// password requests, channel logins, bill numbers, pay callbacks, and the
// activity and attribution reports.
//
// Routes (GET or POST, the data in the query, replies {"code", "content"}):
//   /login                 without openid: the device's visitor account (one
//                          per uniqueCode), made on first use with one role in
//                          the region asked for (isnew 1); with openid: the
//                          account's roles in that region, a role made when it
//                          has none; an unknown openid (the server forgets
//                          its accounts between runs) is taken over
//   /quick/createtag       like the first login, the account kept per imei
//   /region/get            the world's recommended region
//   /region/find           the world's region list
//   /account               type=register (code 1 when the name is taken),
//                          type=login (code 3 on a wrong name or token), or no
//                          type: bind the visitor openid to a new account name;
//                          with an openid key and no email (outside-account
//                          sign-ins): a given openid binds that visitor
//                          ({"openid": ""}), else the account bound to the
//                          outside id, made on first use
//   /mail/bind, /accountAndMail/bind, /password/modify, /password/find,
//   /mail/bind/check       (code 20: no mail bound, 21: bound)
//   /platform/login, /platform/common/login, /qrn/login: a channel token or
//                          open id becomes an account with a role
//   /pp/billno, /gionee/billno, /kuaiyong/billno, /chinamobile/billno: a bill
//                          number {billno, itemId, submit_time}
//   /tencent/balance       the QQ and WeChat channels' order {ret 0, url_params}
//   /pay/billno/create/secure/ios: {billno, sign = md5 of `paramters`}
//   /pay/amazon/payCallback: {billno} (code 3 without a receiptId)
//   /pay/<road>/payCallback, /pay/<road>/notify (pay server): code 0
//   /active/share, /active/review, /active/downloadreward, /active/fb/invite
//   /active/iosjailbreak/bind/check (code 33: bound, 34: not bound),
//   /active/iosjailbreak/bind  (its data in a form body: uid, openid, channel,
//                          account, passwd; code 0, 33 when bound, 4 when a
//                          value is missing)
//   /attribution/<path>    reports; the reply is code 0
// A role record is {openid, server, port, secret, uid, region, isnew,
// uniquecode}; server and port name this server's game side.
//
// World description: the "account" object of the world file:
//   {"regions": [{"regionId", "regionName", "regionState"}...],
//    "recommend": region id (0: none),
//    "accounts": [{"openid", "account", "token", "mail",
//                  "roles": [{"uid", "region"}...]}...],
//    "banned": [uid...]   (a login that would give such a role gets code 9),
//    "firstUid": the user id of the first role made (default 20001),
//    "rolesPerServer": how many roles an account gets on a server where it
//                      has none (default 1; more: the login asks which)}
//
// Tests:
//   POST /test/web/error {"path": "login", "code": 5} makes that path answer
//        the code; "case": "notjson" | "status" (with "status") | "empty"
//        (code 0 with no role) instead of a code; "times": how many requests
//        (0: every one); {"path": ""} clears every choice.
//   GET /test/web/requests: [{"path", "query": [[key, value]...]}...] in the
//        order received (the "/loss" beacons are the version service's); a
//        request with a form body also has "form": its keys, never its values.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Service.h"

namespace kh::devserver {

class AccountService : public Service {
public:
    AccountService(nlohmann::json world, std::string gameHost, int gamePort);
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

    struct Role {
        std::string uid, region;
    };
    struct Account {
        std::string openid, account, token, mail;
        std::vector<Role> roles;
    };
    struct State {
        std::mutex mutex;
        nlohmann::json world;
        std::vector<Account> accounts;
        std::map<std::string, std::string> deviceAccounts;  // uniqueCode or imei to openid
        std::map<std::string, nlohmann::json> choices;      // path to the chosen answer
        std::vector<nlohmann::json> requests;
        std::map<std::string, std::string> jailbreakBinds;  // open id to the account bound
        std::map<std::string, std::string> invitationCodes;  // uid to the friend's code it bound
        long long nextUid = 20001;
        int nextAccount = 1;
        int nextBill = 1;
    };

private:
    std::string gameHost_;
    int gamePort_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace kh::devserver
