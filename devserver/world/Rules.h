#pragma once
// The live part of the standard world: rules that answer a request from what
// this account has done so far. A rule reads the request, reads and changes
// the account's state (JSON, in memory, kept per uid for the server's life,
// so a reconnect finds it again) and sends its replies in order. Costs are
// fixed and results deterministic: the world remembers, it does not balance.
//
// Who answers a request: a scripted reply (the world file's "replies" or a
// test's /control/script) first, then the request's rule, then the built-in
// answers (heartbeat, new day). A result code chosen with /control/result
// goes into every reply of the rule, the rule's state changes are thrown
// away, as a refusing server would keep its state, and the pushes the rule
// queued for later are dropped (a refused chat line gets no answer).
//
// A feature's part registers its rules in add<Feature>Rules (WorldParts.h)
// and puts its starting state under world["state"]["<feature>"] in
// add<Feature>World.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

namespace kh::devserver::world {

class Exchange {
public:
    Exchange(const google::protobuf::Message& request, nlohmann::json& state, std::string uid, long long now,
             int zone = 0)
        : request_(request), state_(state), uid_(std::move(uid)), now_(now), zone_(zone) {}

    // The request as its message type (the rule is registered for that type).
    template <class M>
    const M& request() const {
        return dynamic_cast<const M&>(request_);
    }
    const google::protobuf::Message& message() const { return request_; }
    // This account's state: world["state"] at its first request, then what the rules made of it.
    nlohmann::json& state() { return state_; }
    const std::string& uid() const { return uid_; }
    long long now() const { return now_; }  // server seconds
    int zone() const { return zone_; }      // the world's hours east of UTC
    // The start of the server's day (midnight in the world's zone) that `now()` falls on.
    long long dayStart() const { return dayStartOf(now_); }
    // The same for any instant `t` (server seconds).
    long long dayStartOf(long long t) const {
        const long long local = t + zone_ * 3600LL;
        const long long day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
        return day * 86400 - zone_ * 3600LL;
    }

    // Replies and pushes, sent in the order given.
    void reply(const google::protobuf::Message& m);
    // The same, from a message name and its text form ("{uid}" stands for the uid).
    void reply(const std::string& message, const std::string& text = "");
    // A push sent `seconds` after this request, unless the connection is gone
    // or the request is refused (nothing a success would bring follows then).
    void later(double seconds, const google::protobuf::Message& m);
    // The request is refused: by the rule itself (a missing item, a cost not
    // met) or by a result code a test chose, set before the rule runs. The
    // follow-ups already queued with later() are dropped, later ones not queued.
    void refuse() { refused_ = true; }
    bool refused() const { return refused_; }

    struct Out {
        double delay = 0;  // 0: now
        std::shared_ptr<google::protobuf::Message> message;
        bool followUp = false;  // asked for with later(): dropped when the request is refused
    };
    std::vector<Out>& out() { return out_; }
    // A reply text that did not parse or named no message; the server logs it.
    std::vector<std::string>& errors() { return errors_; }

private:
    const google::protobuf::Message& request_;
    nlohmann::json& state_;
    std::string uid_;
    long long now_;
    int zone_ = 0;
    bool refused_ = false;
    std::vector<Out> out_;
    std::vector<std::string> errors_;
};

using Rule = std::function<void(Exchange&)>;

class Rules {
public:
    // The rule of a request by its message name. A request has one rule: a
    // second one for the same request is refused (std::logic_error naming the
    // request) and the first stays, so a request that two parts of the world
    // answer has one rule that calls both, in the order it says.
    void on(const std::string& request, Rule rule);
    template <class M>
    void on(std::function<void(const M&, Exchange&)> rule) {
        on(M::descriptor()->name(), [rule](Exchange& ex) { rule(ex.request<M>(), ex); });
    }
    // Every rule put within `wrap` (given the request's name and its rule),
    // for what the world does after any request (StandardWorld.cpp).
    void wrapEach(const std::function<Rule(const std::string&, Rule)>& wrap) {
        for (auto& [name, rule] : rules_) rule = wrap(name, std::move(rule));
    }
    const Rule* find(const std::string& request) const {
        auto it = rules_.find(request);
        return it == rules_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& [name, rule] : rules_) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, Rule> rules_;
};

// The rules of the standard world (every feature's add<Feature>Rules).
std::shared_ptr<const Rules> standardRules();

// Small helpers for the state: the value at a JSON pointer ("/bag/items/101"),
// or `fallback` when it is absent.
long long stateInt(const nlohmann::json& state, const std::string& pointer, long long fallback = 0);
// A JSON value as a number: a number, a flag (1/0) or a text of digits; else `fallback`.
long long jsonInt(const nlohmann::json& value, long long fallback = 0);

}  // namespace kh::devserver::world
