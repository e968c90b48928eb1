#pragma once
// What the small fakes of a feature contract share: the module they live in
// (so a test world adds and binds one), and the record of the operations
// called on them, in order ("name", or "name(...)" with the arguments the
// fake notes).

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <tuple>

#include "app/shell/managers/EventManager.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"
#include "CallText.h"

namespace kh::test {

template <class Self, class C>
class ContractFake : public Module<Self>, public C {
public:
    // Adds the fake to the set and binds it as the contract for the set's life.
    static Self& bindIn(ModuleSet& set) {
        auto& fake = set.add<Self>();
        set.bind<C>(fake);
        return fake;
    }

    std::vector<std::string> calls;

    // The calls of `op`, with or without arguments.
    int count(std::string_view op) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [op](const std::string& c) {
            return c == op || (c.size() > op.size() && c.starts_with(op) && c[op.size()] == '(');
        }));
    }
    bool has(std::string_view op) const { return count(op) > 0; }
    // Whether exactly `call` ("name" or "name(numbers)") was made.
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // The calls as a case table lists them, named by
    // the contract ("Home.init", "Tutorial.CampChoice").
    static inline const std::string kPrefix = std::string(C::kContractName) + ".";
    std::vector<std::string> named() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(kPrefix + c);
        return out;
    }

protected:
    void note(std::string call) { calls.push_back(std::move(call)); }
    // "name", or "name(a, b)" with the numbers given.
    void note(const char* name, std::initializer_list<long long> args) {
        std::string call = name;
        if (args.size() > 0) {
            call += "(";
            for (auto it = args.begin(); it != args.end(); ++it) call += (it == args.begin() ? "" : ", ") + std::to_string(*it);
            call += ")";
        }
        calls.push_back(call);
    }
    // "name", or "name(a, b)" with each argument in its short form
    // (see CallText.h: texts quoted, flags "true"/"false").
    template <class... A>
    void note(const char* name, const A&... args) {
        calls.push_back(callText(name, args...));
    }
    // Notes each event E the owner would hear, by its name and the fields
    // `args` picks ("CursorGiftsWaiting(true)"), among the calls.
    template <GameEvent E, class F>
    void hear(F args) {
        heard_.push_back(listenGameEvent<E>([this, args](const E& e) { std::apply([&](const auto&... a) { note(E::kName, a...); }, args(e)); }));
    }
    template <GameEvent E>
    void hear() {
        hear<E>([](const E&) { return std::tuple<>{}; });
    }

private:
    std::vector<Subscription> heard_;
};

// The calls of the fakes given, each named by its contract, fake by fake in
// the order given; a fake the set does not hold adds none.
template <class... Fakes>
std::vector<std::string> namedCalls() {
    std::vector<std::string> out;
    auto add = [&out]<class F>() {
        F* fake = F::find();
        if (fake == nullptr) return;
        const auto named = fake->named();
        out.insert(out.end(), named.begin(), named.end());
    };
    (add.template operator()<Fakes>(), ...);
    return out;
}

// Forgets what the fakes given recorded so far.
template <class... Fakes>
void forgetCalls() {
    (Fakes::with([](Fakes& fake) { fake.calls.clear(); }), ...);
}

}  // namespace kh::test
