#pragma once
// What the small fakes of a contract share: the module they live in (so a
// test world adds one) and the record of the calls they took, in order
// ("name", or "name(a, b)" with the arguments, CallText.h), among the places
// and events the fake notes. A feature contract's fake (`StandInFake`) stands
// in for the contract while its owner is unbound: the world's
// `ContractStandIns` (platform/Contract.h) notes each call and answers what
// the test set (`fleet.answer("unlock", true)`). A fake that overrides the
// operations itself (`ContractFake`, the models' and the kit's needs) is
// bound as the contract.
//
// A feature contract's fake names its contract in its header only as a type:
// it takes the contract's calls as text and answers them by the operation's
// name, so a test that reads the fake does not compile against the
// contract's declaration, and an edit of the contract recompiles only the
// fake's own source (which binds it) and the tests that call the contract
// themselves. The fake's source defines its `kContractName` and `bindIn`.

#include <algorithm>
#include <initializer_list>
#include <memory>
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
class CallRecord : public Module<Self> {
public:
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
    static inline const std::string kPrefix = std::string(Self::kContractName) + ".";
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
        listen<E>(heard_, [this, args](const E& e) { std::apply([&](const auto&... a) { note(E::kName, a...); }, args(e)); });
    }
    template <GameEvent E>
    void hear() {
        hear<E>([](const E&) { return std::tuple<>{}; });
    }

private:
    std::vector<Subscription> heard_;
};

// A fake that overrides the contract's operations: bound as the contract.
template <class Self, class C>
class ContractFake : public CallRecord<Self, C>, public C {
public:
    // Adds the fake to the set and binds it as the contract for the set's life.
    static Self& bindIn(ModuleSet& set) {
        auto& fake = set.add<Self>();
        set.bind<C>(fake);
        return fake;
    }
};

// A feature contract's fake: the world's stand-ins take the contract's calls,
// note them among the fake's calls and answer what the test set. The fake
// binds the contract's own least behaviour (so the contract reads as bound,
// as its owner would be, and its bodies ask the stand-ins); an owner bound
// later stands over it. C may be only declared where the fake's header is
// read: the fake names it `kContractName` and binds it in its own source.
// A contract declared in parts (platform/Contract.h) names each part: the
// parts share the owner's name, so one fake stands in for them all.
template <class Self, class C, class... Parts>
class StandInFake : public CallRecord<Self, C> {
public:
    // Adds the fake to the set (the world's stand-ins with the first fake) and
    // stands in for the contract: called from the fake's own `bindIn`, where
    // the contract is declared in full.
    static Self& bindIn(ModuleSet& set) {
        auto* standIns = set.find<ContractStandIns>();
        if (standIns == nullptr) standIns = &set.add<ContractStandIns>();
        auto& fake = set.add<Self>();
        standIns->standIn(C::kContractName, [&fake](const std::string& call) { fake.took(call); });
        fake.template bindLeast<C>(set);
        (fake.template bindLeast<Parts>(set), ...);
        return fake;
    }
    ~StandInFake() {
        if (auto* standIns = ContractStandIns::find()) standIns->standIn(Self::kContractName);
    }

    // What the contract's operation `op` answers from now on, whatever its
    // arguments ("unlock"), or for the arguments written ("getItemCount(110)").
    template <class V>
    Self& answer(std::string_view op, V value) {
        ContractStandIns::instance().answer(std::string(Self::kContractName) + "." + std::string(op), std::move(value));
        return static_cast<Self&>(*this);
    }
    // A call of the contract the stand-ins took ("op(args)"), noted in order
    // where the fake's record keeps its operation (`noted`); the world's
    // stand-ins keep every call (`ContractStandIns::calls()`).
    void took(const std::string& call) {
        if (Self::noted(std::string_view(call).substr(0, call.find('(')))) this->calls.push_back(call);
    }
    // Whether the record keeps the calls of `op`: all, unless the fake keeps
    // fewer (questions asked on every frame, which its cases do not list).
    static bool noted(std::string_view) { return true; }

private:
    template <class P>
    void bindLeast(ModuleSet& set) {
        static_assert(std::string_view(P::kContractName) == std::string_view(C::kContractName),
                      "the parts of one contract share its name");
        auto least = std::make_shared<P>();
        set.bind<P>(*least);
        least_.push_back(std::move(least));
    }
    // The least behaviour of each part, bound for the set's life.
    std::vector<std::shared_ptr<void>> least_;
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
