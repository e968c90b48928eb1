/*
 * Answers the client's account, region, binding and billing requests from one in-memory State that
 * the constructor seeds from the world description. install() registers the routes, and their
 * handlers share that State through a shared_ptr. A request to a service route passes through
 * serve, which takes the lock, records the request, and then either uses an answer chosen by a
 * test or runs the route's function. Login routes find or make an Account and hand it to the roles
 * lambda, which builds the role list. The two /test/web routes bypass serve and take the lock
 * themselves.
 */
#include "AccountService.h"

#include <algorithm>

#include "HttpEndpoint.h"
#include "platform/Files.h"

namespace kh::devserver {

using nlohmann::json;

namespace {

using Query = std::map<std::string, std::string>;
using State = AccountService::State;
using Account = AccountService::Account;

// A missing key and an empty value both come back as an empty string. A route that must tell them
// apart has to ask q.count, as the account route does for openid.
std::string arg(const Query& q, const std::string& key) {
    auto it = q.find(key);
    return it == q.end() ? std::string{} : it->second;
}

// Returns a pointer into the accounts vector, so it is good only until the next account is added.
// Callers look up again or take the new element's address after an insertion.
Account* findAccount(State& s, const std::string& openid) {
    for (auto& a : s.accounts)
        if (a.openid == openid) return &a;
    return nullptr;
}

// Visitor accounts have no name until one is bound, so empty names are skipped; otherwise a search
// for an empty name would return the first visitor.
Account* findByName(State& s, const std::string& name) {
    for (auto& a : s.accounts)
        if (!a.account.empty() && a.account == name) return &a;
    return nullptr;
}

// Makes an account with no roles; roles() adds them later. The counter is shared by all prefixes,
// so a first "v" account is v000001 and a "q" account made next is q000002. The returned reference
// is invalidated by the next insertion into accounts.
Account& newAccount(State& s, const std::string& prefix) {
    Account a;
    char id[32];
    std::snprintf(id, sizeof id, "%s%06d", prefix.c_str(), s.nextAccount++);
    a.openid = id;
    s.accounts.push_back(std::move(a));
    return s.accounts.back();
}

// Picks the recommended region, else the first one listed, else "1". A recommend value of 0 means
// none: with regions 3 and 5 and recommend 0 the result is "3".
std::string defaultRegion(const State& s) {
    long long recommend = s.world.value("recommend", 0LL);
    if (recommend != 0) return std::to_string(recommend);
    const auto& regions = s.world.value("regions", json::array());
    if (!regions.empty()) return std::to_string(regions.front().value("regionId", 1LL));
    return "1";
}

}  // namespace

AccountService::AccountService(json world, std::string gameHost, int gamePort)
    : gameHost_(std::move(gameHost)), gamePort_(gamePort) {
    auto& s = *state_;
    // json::value() throws on anything but an object, so another kind of world is replaced by an
    // empty object and every later lookup falls back to its default.
    s.world = world.is_object() ? std::move(world) : json::object();
    // Uids of roles listed in the world do not move this counter, so firstUid has to lie clear of
    // them.
    s.nextUid = s.world.value("firstUid", 20001LL);
    for (const auto& a : s.world.value("accounts", json::array())) {
        Account account{a.value("openid", ""), a.value("account", ""), a.value("token", ""), a.value("mail", ""), {}};
        for (const auto& r : a.value("roles", json::array()))
            account.roles.push_back({r.value("uid", ""), r.value("region", "")});
        s.accounts.push_back(std::move(account));
    }
}

void AccountService::install(HttpEndpoint& endpoint, const ServerInfo&) {
    // The handlers copy the shared pointer, host and port instead of capturing this, so they stay
    // valid if the service object goes away before the endpoint.
    auto state = state_;
    std::string host = gameHost_;
    int port = gamePort_;

    // The role list of an account in a region: its roles there, or one made
    // now. Code 9 when a role is banned.
    auto roles = [state, host, port](Account& a, const std::string& regionAsked, bool made) -> json {
        auto& s = *state;
        std::string region = regionAsked.empty() ? defaultRegion(s) : regionAsked;
        // Holds copies, because pushing to a.roles below may move its elements.
        std::vector<AccountService::Role> here;
        for (const auto& r : a.roles)
            if (r.region == region) here.push_back(r);
        bool isnew = false;
        if (here.empty()) {
            // At least one role is made even if the world says 0 or less. With rolesPerServer 2
            // and nextUid 20001, the account gets 20001 and 20002 and the counter ends at 20003.
            const long long count = std::max(1LL, s.world.value("rolesPerServer", 1LL));
            for (long long i = 0; i < count; ++i) {
                a.roles.push_back({std::to_string(s.nextUid++), region});
                here.push_back(a.roles.back());
            }
            // A role is flagged new only when the account was made by this same request. A known
            // account entering another region gets a role too, but with isnew 0.
            isnew = made;
        }
        const auto& banned = s.world.value("banned", json::array());
        json list = json::array();
        for (const auto& r : here) {
            // One banned role turns the whole reply into code 9, even if the others are allowed.
            // Roles made above stay on the account, so the next login finds the same uid and gets
            // the same answer.
            for (const auto& b : banned)
                if (b.is_string() && b.get<std::string>() == r.uid) return webReply(9, json::object());
            list.push_back({{"openid", a.openid},
                            {"server", host},
                            {"port", port},
                            {"secret", "s-" + r.uid},
                            {"uid", r.uid},
                            {"region", r.region},
                            {"isnew", isnew ? 1 : 0},
                            {"uniquecode", ""}});
        }
        return webReply(0, list);
    };

    // Records the request, applies a chosen answer, else runs the route.
    auto serve = [state](std::function<json(State&, const Query&)> fn) {
        return [state, fn](const Request& req, Response& res) {
            // Drops the leading slash, so "/login" becomes "login". Records and the keys of
            // choices both use this form.
            std::string path = req.path.size() > 1 ? req.path.substr(1) : std::string{};
            json choice;
            json reply;
            {
                // Held while the route's function runs, so route functions use State without
                // locking. They must not lock the mutex themselves, as it is not recursive. The
                // reply is sent after this block, from values that no longer refer to State.
                std::lock_guard<std::mutex> lock(state->mutex);
                Query q;
                json pairs = json::array();
                for (const auto& [k, v] : orderedQuery(req)) {
                    pairs.push_back({k, v});
                    // emplace keeps the first value of a repeated key, and the query is read
                    // before the form, so a key present in both takes its query value. The record
                    // still lists every query pair in order.
                    q.emplace(k, v);
                }
                // A form body's keys are noted, its values (passwords) are not.
                json formKeys = json::array();
                for (const auto& [k, v] : orderedForm(req)) {
                    formKeys.push_back(k);
                    q.emplace(k, v);
                }
                json record{{"path", path}, {"query", pairs}};
                if (!formKeys.empty()) record["form"] = formKeys;
                state->requests.push_back(std::move(record));
                if (auto it = state->choices.find(path); it != state->choices.end()) {
                    choice = it->second;
                    // The choice was copied above, so erasing the entry here does not affect this
                    // reply. With times 2, the first request stores 1 and the second erases the
                    // entry; with 0 or no times it stays until replaced or cleared.
                    int times = choice.value("times", 0);
                    if (times > 0) {
                        if (times == 1) state->choices.erase(it);
                        else it->second["times"] = times - 1;
                    }
                }
                // A chosen answer replaces the route completely: the request is recorded, but no
                // account, binding or bill number comes of it.
                if (choice.is_null()) reply = fn(*state, q);
            }
            if (!choice.is_null()) {
                // A choice without "case" is an ordinary reply with its code, or 1 if it names
                // none.
                std::string kind = choice.value("case", "code");
                if (kind == "notjson") return replyText(res, "<html>gateway error</html>");
                if (kind == "status") return replyText(res, "", choice.value("status", 500));
                if (kind == "empty") return replyJson(res, webReply(0, json::array()));
                return replyJson(res, webReply(choice.value("code", 1), json::object()));
            }
            replyJson(res, reply);
        };
    };
    // Takes the path without its slash and registers the same handler for POST and GET.
    auto add = [&endpoint](const std::string& path, const std::string& summary, Handler h) {
        endpoint.route(Method::Post, "/" + path, summary, h);
        endpoint.route(Method::Get, "/" + path, summary, h);
    };

    add("login", "login: role list", serve([roles](State& s, const Query& q) {
            std::string openid = arg(q, "openid");
            if (openid.empty()) {
                // An empty device id is never stored as a key, so each such request gets a new
                // visitor account instead of sharing one.
                std::string device = arg(q, "uniqueCode");
                Account* a = nullptr;
                if (auto it = s.deviceAccounts.find(device); !device.empty() && it != s.deviceAccounts.end())
                    a = findAccount(s, it->second);
                // Also true when the device is known but its openid no longer matches an account;
                // the mapping is then replaced by the new one.
                bool made = a == nullptr;
                if (made) {
                    a = &newAccount(s, "v");
                    if (!device.empty()) s.deviceAccounts[device] = a->openid;
                }
                return roles(*a, arg(q, "region"), made);
            }
            // The local server forgets its accounts between runs; an open id it
            // does not know (a device that logged in before) is taken over.
            Account* a = findAccount(s, openid);
            // The account taken over starts without roles, so roles() makes them. Passing false
            // keeps isnew at 0, since the client already regards this account as its own.
            if (a == nullptr) {
                s.accounts.push_back(Account{openid, "", "", "", {}});
                a = &s.accounts.back();
            }
            return roles(*a, arg(q, "region"), false);
        }));
    add("quick/createtag", "visitor account of a device id", serve([roles](State& s, const Query& q) {
            // deviceAccounts is shared by several kinds of id: bare device codes, and the prefixes
            // "imei:", "social:" and "channel:". The prefix keeps equal ids of different kinds
            // apart.
            std::string imei = "imei:" + arg(q, "imei");
            Account* a = nullptr;
            if (auto it = s.deviceAccounts.find(imei); it != s.deviceAccounts.end()) a = findAccount(s, it->second);
            bool made = a == nullptr;
            if (made) {
                a = &newAccount(s, "q");
                s.deviceAccounts[imei] = a->openid;
            }
            return roles(*a, "", made);
        }));
    add("region/get", "recommended region", serve([](State& s, const Query&) {
            long long id = s.world.value("recommend", 0LL);
            // The names stay empty when no region has the recommended id, which includes 0 for no
            // recommendation; the id is returned as it is.
            json content{{"regionId", id}, {"regionName", ""}, {"regionState", ""}};
            for (const auto& r : s.world.value("regions", json::array()))
                if (r.value("regionId", 0LL) == id) {
                    content["regionName"] = r.value("regionName", "");
                    // The reply carries the state as a string whatever the world holds: 2 becomes
                    // "2". A missing key takes the string default, so the r["regionState"] branch
                    // runs only when the key exists, which a const json needs for operator[].
                    content["regionState"] = r.value("regionState", json("")).is_string()
                                                 ? r.value("regionState", "")
                                                 : r["regionState"].dump();
                }
            return webReply(0, content);
        }));
    add("region/find", "region list", serve([](State& s, const Query&) {
            return webReply(0, s.world.value("regions", json::array()));
        }));
    add("account", "own accounts", serve([](State& s, const Query& q) {
            std::string type = arg(q, "type");
            std::string name = arg(q, "account");
            if (name.empty()) return webReply(3, json::object());
            // Sign-ins with an outside account (Google, Facebook, QQ, WeChat,
            // Weibo) send an open id and no mail: the outside account is
            // bound to the visitor account the open id names (answered with
            // an empty open id), or logs in to the account bound to it, made
            // on its first sign-in.
            if (q.count("openid") != 0 && q.count("email") == 0 && type != "register") {
                // This branch is chosen by the presence of the openid key, not by its value,
                // because an empty openid is how a sign-in without a visitor account arrives.
                const std::string key = "social:" + name;
                const std::string openid = arg(q, "openid");
                if (!openid.empty() && type != "login") {
                    Account* visitor = findAccount(s, openid);
                    if (visitor == nullptr) return webReply(2, json::object());
                    // Points the outside id at the visitor, replacing any earlier link. Later
                    // sign-ins with that id then find this account and its roles.
                    s.deviceAccounts[key] = visitor->openid;
                    return webReply(0, json{{"openid", ""}});
                }
                Account* a = nullptr;
                if (auto it = s.deviceAccounts.find(key); it != s.deviceAccounts.end()) a = findAccount(s, it->second);
                // Reached on a first sign-in, or when the linked openid has no account here. The
                // link is written after the account is made, since it needs the new openid.
                if (a == nullptr) {
                    a = &newAccount(s, "s");
                    a->account = name;
                    s.deviceAccounts[key] = a->openid;
                }
                return webReply(0, json{{"openid", a->openid}});
            }
            // Registration makes a separate account, unlike the bind at the end of this route,
            // which names an existing visitor.
            if (type == "register") {
                if (findByName(s, name) != nullptr) return webReply(1, json::object());
                Account& a = newAccount(s, "a");
                a.account = name;
                a.token = arg(q, "token");
                a.mail = arg(q, "email");
                return webReply(0, json{{"openid", a.openid}});
            }
            if (type == "login") {
                Account* a = findByName(s, name);
                // A wrong name and a wrong token give the same code 3. The null test has to come
                // first because the token is read through the pointer.
                if (a == nullptr || a->token != arg(q, "token")) return webReply(3, json::object());
                return webReply(0, json{{"openid", a->openid}});
            }
            // Without a known type the visitor gets a name, token and mail but keeps its openid
            // and roles, so progress made as a visitor carries over. An unknown visitor is
            // reported as 2 before a taken name as 1.
            Account* visitor = findAccount(s, arg(q, "openid"));
            if (visitor == nullptr) return webReply(2, json::object());
            if (findByName(s, name) != nullptr) return webReply(1, json::object());
            visitor->account = name;
            visitor->token = arg(q, "token");
            visitor->mail = arg(q, "email");
            return webReply(0, json{{"openid", visitor->openid}});
        }));
    // Adapts a function on one account to the form serve expects: it looks the account up by name
    // and answers 3 when there is none. The wrapped function runs under serve's lock and may
    // change the account directly.
    auto byAccount = [](std::function<json(Account&, const Query&)> fn) {
        return [fn](State& s, const Query& q) {
            Account* a = findByName(s, arg(q, "account"));
            if (a == nullptr) return webReply(3, json::object());
            return fn(*a, q);
        };
    };
    add("mail/bind", "bind a mail", serve(byAccount([](Account& a, const Query& q) {
            // The password parameter is compared with the stored token; both are opaque strings
            // here and must match exactly.
            if (a.token != arg(q, "password")) return webReply(3, json::object());
            a.mail = arg(q, "mail");
            return webReply(0, json::object());
        })));
    add("mail/bind/check", "is a mail bound", serve(byAccount([](Account& a, const Query&) {
            return webReply(a.mail.empty() ? 20 : 21, json::object());
        })));
    add("password/modify", "change a password", serve(byAccount([](Account& a, const Query& q) {
            // The old value is checked before anything is written, so a refused change leaves the
            // token as it was.
            if (a.token != arg(q, "oldPassword")) return webReply(3, json::object());
            a.token = arg(q, "newPassword");
            return webReply(0, json::object());
        })));
    add("password/find", "forgotten password", serve(byAccount([](Account& a, const Query& q) {
            // The test for an empty mail is needed because arg() returns an empty string for a
            // missing parameter, which would equal the mail of an account that has none. Both a
            // mismatch and no bound mail answer 21.
            return webReply(a.mail == arg(q, "mail") && !a.mail.empty() ? 0 : 21, json::object());
        })));
    add("accountAndMail/bind", "register and bind a mail",
        serve([](State& s, const Query& q) {
            // Follows the same steps and codes as binding a visitor in the account route, but
            // reads the token from "password" and the mail from "mail".
            Account* visitor = findAccount(s, arg(q, "openid"));
            if (visitor == nullptr) return webReply(2, json::object());
            if (findByName(s, arg(q, "account")) != nullptr) return webReply(1, json::object());
            visitor->account = arg(q, "account");
            visitor->token = arg(q, "password");
            visitor->mail = arg(q, "mail");
            return webReply(0, json{{"openid", visitor->openid}});
        }));
    for (const char* path : {"platform/login", "platform/common/login", "qrn/login"}) {
        add(path, "channel login", serve([roles](State& s, const Query& q) {
                // The token wins over pf_openid when both are sent.
                std::string token = arg(q, "token").empty() ? arg(q, "pf_openid") : arg(q, "token");
                if (token.empty()) return webReply(3, json::object());
                // The channel is part of the key, so token "abc" on channels 1 and 2 gives two
                // accounts. The route is not part of it, so all three paths reach the same
                // account.
                std::string key = "channel:" + arg(q, "channel") + ":" + token;
                Account* a = nullptr;
                if (auto it = s.deviceAccounts.find(key); it != s.deviceAccounts.end()) a = findAccount(s, it->second);
                bool made = a == nullptr;
                if (made) {
                    a = &newAccount(s, "c");
                    s.deviceAccounts[key] = a->openid;
                }
                return roles(*a, arg(q, "region"), made);
            }));
    }
    for (const char* path : {"pp/billno", "gionee/billno", "kuaiyong/billno", "chinamobile/billno"}) {
        add(path, "bill number", serve([](State& s, const Query& q) {
                // One counter serves every route that hands out bills, so numbers run B1, B2 and
                // so on without repeats during a run.
                std::string bill = "B" + std::to_string(s.nextBill++);
                return webReply(0, json{{"billno", bill}, {"itemId", arg(q, "itemId")}, {"submit_time", "20260101000000"}});
            }));
    }
    // The QQ and WeChat channels' order: its payment parameters name a bill.
    add("tencent/balance", "Tencent order", serve([](State& s, const Query& q) {
            // Refused before the counter moves, so a request without an item uses up no bill
            // number.
            if (arg(q, "itemId").empty()) return webReply(3, json::object());
            std::string bill = "B" + std::to_string(s.nextBill++);
            return webReply(0, json{{"ret", 0}, {"url_params", "billno=" + bill + "&itemId=" + arg(q, "itemId")}});
        }));
    // The pay server's bill numbers: the secure iOS order signs its bill
    // with the digest of the parameters as received (this server holds no
    // private key, so it cannot read them); an Amazon receipt gets a bill.
    add("pay/billno/create/secure/ios", "secure iOS order", serve([](State& s, const Query& q) {
            std::string bill = "B" + std::to_string(s.nextBill++);
            // The key must stay spelled "paramters": under any other spelling arg() finds nothing
            // and the digest would not cover what the client sent.
            return webReply(0, json{{"billno", bill}, {"sign", kh::platform::Files::md5OfBytes(arg(q, "paramters"))}});
        }));
    add("pay/amazon/payCallback", "Amazon receipt", serve([](State& s, const Query& q) {
            if (arg(q, "receiptId").empty()) return webReply(3, json{{"billno", ""}});
            return webReply(0, json{{"billno", "B" + std::to_string(s.nextBill++)}});
        }));
    // The pay server (`payUrl` of the version reply is "<base>pay"), the
    // activity service ("<base>active") and the attribution server.
    endpoint.route(Method::Post, "/pay/.+", "pay server", serve([](State&, const Query&) {
                       // Registered directly on the endpoint, so this takes POST only. serve still
                       // records the full path, and a chosen answer has to name that full path,
                       // not the pattern.
                       return webReply(0, json::object());
                   }));
    for (const char* path : {"share", "review", "downloadreward", "fb/invite"}) {
        std::string full = std::string("active/") + path;
        add(full, "activity service", serve([](State&, const Query&) { return webReply(0, json::object()); }));
    }
    // The jailbreak channel's account binding: 33 bound, 34 not yet (the
    // check); the bind takes a named account once per open id (4: a value
    // missing, 33: this open id is bound already).
    add("active/iosjailbreak/bind/check", "account binding check", serve([](State& s, const Query& q) {
            return webReply(s.jailbreakBinds.count(arg(q, "openid")) ? 33 : 34, json::object());
        }));
    add("active/iosjailbreak/bind", "account binding", serve([](State& s, const Query& q) {
            const std::string openid = arg(q, "openid");
            // The fields may come from the form body, which serve merges into the query map. The
            // passwd only has to be present; it is neither compared nor stored.
            if (openid.empty() || arg(q, "account").empty() || arg(q, "passwd").empty())
                return webReply(4, json::object());
            if (s.jailbreakBinds.count(openid)) return webReply(33, json::object());
            s.jailbreakBinds[openid] = arg(q, "account");
            return webReply(0, json::object());
        }));
    // A friend's invitation code, bound once per player (4: the uid or the
    // code missing, 5: the player's own code, 33: a code bound already).
    add("active/invitation/bind", "invitation code binding", serve([](State& s, const Query& q) {
            const std::string uid = arg(q, "uid"), code = arg(q, "code");
            if (uid.empty() || code.empty()) return webReply(4, json::object());
            // A player's own code is its uid. This is tested before the existing binding, so
            // sending one's own code gives 5 even when a code is already bound.
            if (code == uid) return webReply(5, json::object());
            if (s.invitationCodes.count(uid)) return webReply(33, json::object());
            s.invitationCodes[uid] = code;
            return webReply(0, json::object());
        }));
    endpoint.route(Method::Post, "/attribution/.+", "attribution report",
                   serve([](State&, const Query&) { return webReply(0, json::object()); }));

    endpoint.route(Method::Post, "/test/web/error", "choose a web reply", [state](const Request& req, Response& res) {
        // With exceptions turned off, malformed text yields a discarded value, which is not an
        // object, so the next line answers 400 for it as well.
        auto body = json::parse(req.body, nullptr, false);
        if (!body.is_object()) return replyText(res, "body is not a JSON object", 400);
        std::lock_guard<std::mutex> lock(state->mutex);
        std::string path = body.value("path", "");
        // A body without a path clears all choices, just as an empty path does. Otherwise the
        // whole body is stored and replaces the earlier choice for that path, including its
        // remaining times.
        if (path.empty()) state->choices.clear();
        else state->choices[path] = body;
        replyJson(res, json{{"ok", true}});
    });
    endpoint.route(Method::Get, "/test/web/requests", "web requests received", [state](const Request&, Response& res) {
        std::lock_guard<std::mutex> lock(state->mutex);
        // Returns a copy of the list and leaves it in place, so repeated reads show the same
        // requests plus any new ones.
        replyJson(res, json(state->requests));
    });
}

}  // namespace kh::devserver
