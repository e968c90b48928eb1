#pragma once
// One account of the standard world, played by its rules without a
// connection: a request goes to its rule on the account's state, at a fixed
// server time, and the rule's replies come back in order. Each exchange is
// held to the ledger (Ledger.h): it changes what the account holds by what
// its answer shows and its price.

#include <functional>
#include <memory>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameServer.h"
#include "Ledger.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "world/BattleReport.h"
#include "world/Rules.h"

namespace kh::test {

inline constexpr long long kNow = 1798502400;

struct Account {
    nlohmann::json state = devserver::standardWorld()["state"];
    // The server time of its requests.
    long long now = kNow;

    // The replies and pushes in order, each with the seconds it waits (0: now).
    std::vector<devserver::world::Exchange::Out> exchange(const google::protobuf::Message& request) {
        const auto* rule = devserver::world::standardRules()->find(request.GetDescriptor()->name());
        EXPECT_NE(rule, nullptr) << request.GetDescriptor()->name();
        if (rule == nullptr) return {};
        const nlohmann::json before = state;
        devserver::world::Exchange ex(request, state, "30001", now);
        (*rule)(ex);
        EXPECT_TRUE(ex.errors().empty());
        Replies replies;
        for (const auto& o : ex.out()) replies.push_back(o.message);
        checkExchange(request, before, state, replies);
        return ex.out();
    }
    std::vector<std::shared_ptr<google::protobuf::Message>> send(const google::protobuf::Message& request) {
        std::vector<std::shared_ptr<google::protobuf::Message>> out;
        for (auto& o : exchange(request)) out.push_back(o.message);
        return out;
    }
    // The line-up of the one ship `id` (set by the line-up's own rule), its
    // attack raised or lowered so that the line-up's fleet power is `power`.
    void lineUpOfPower(const std::string& id, long long power) {
        msg::DceSetTactic tactic;
        tactic.add_shipids(id);
        send(tactic);
        const msg::DceHeartbeat none;
        devserver::world::Exchange ex(none, state, "30001", kNow);
        const long long now = devserver::world::fleetPower(devserver::world::lineUpSide(ex));
        for (auto& ship : state["fleet"]["ships"]["shiplist"])
            if (ship.value("id", std::string()) == id) ship["attack"] = ship.value("attack", 0LL) + power - now;
    }
    // The reply of type M to a request (empty when none came).
    template <class M>
    M answer(const google::protobuf::Message& request) {
        M found;
        for (const auto& m : send(request))
            if (const auto* r = dynamic_cast<const M*>(m.get())) found = *r;
        return found;
    }
};

// One request sent on an account after what the player did first (`first`,
// or nothing): its answer of type R, the state before the request and what
// the request changed the holdings by.
template <class R>
struct Tried {
    R reply;
    nlohmann::json before;
    Holdings change;
};
template <class R>
Tried<R> tryOnce(Account& a, const std::function<void(Account&)>& first, const google::protobuf::Message& request) {
    if (first) first(a);
    Tried<R> t;
    t.before = a.state;
    t.reply = a.answer<R>(request);
    t.change = changeOf(t.before, a.state);
    return t;
}

}  // namespace kh::test
