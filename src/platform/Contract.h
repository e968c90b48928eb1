#pragma once
// Contracts: the operations one owner offers to modules that may not include
// it (a higher layer, another feature). A contract is declared once, by its
// owner, as a class of virtual functions whose bodies are the least
// behaviour: what a call does while no owner is bound.
//
//     struct OilField : Contract<OilField> {
//         static constexpr const char* kContractName = "OilField";
//         virtual bool redDot() { return unbound("redDot", false); }
//         virtual int wells(int kind) { return unbound("wells", 0, kind); }
//     };
//
// The owner implements the contract (`class GuardSystem : public
// Module<GuardSystem>, public OilField`) and is bound as one object where it
// is added (`set.bind<OilField>(guard)`); callers write `OilField::get().redDot()`.
// A binding lasts as long as the module set, and goes with it.
//
// A least behaviour that runs is a wiring fault: a development or test build
// fails loudly (the process stops, naming the call; a test that expects such
// a call adds the `UnboundCalls` module to its set, which notes it instead),
// a release build (NDEBUG) logs the call once and goes on. A contract whose
// owner may be missing by design (a view the lower layers run without) says
// so in its header and gives a least behaviour that does not report
// (`standIn` in place of `unbound`). Every contract that the program uses is
// listed by `contracts()`, so the wiring test can name the ones the
// production order leaves unbound.
//
// A test world that leaves an owner out stands in for its contract through
// the `ContractStandIns` module: an unbound call of a contract it stands in
// for is noted as "OilField.wells(2)" (CallText.h) and answers what the test
// set (`answer("OilField.wells(2)", 5)` for those arguments, or
// `answer("OilField.wells", 5)` for any), else the least behaviour's value.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/CallText.h"
#include "platform/ModuleSet.h"

namespace kh {

// The calls of unbound contracts, as a test world or a development tool wants
// them reported; without this module in the set such a call stops the
// process (development and test builds).
class UnboundCalls : public Module<UnboundCalls> {
public:
    explicit UnboundCalls(std::function<void(const std::string& call)> report) : report_(std::move(report)) {}
    void note(const std::string& call) {
        calls_.push_back(call);
        if (report_) report_(call);
    }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::function<void(const std::string&)> report_;
    std::vector<std::string> calls_;
};

// The stand-ins of a test world for the contracts whose owners it leaves out:
// the calls they took, in order, and the answers the test set. A contract it
// does not stand in for stays a wiring fault.
class ContractStandIns : public Module<ContractStandIns> {
public:
    // Stands in for `contract`; each call it takes is also handed to `heard`
    // without the contract's name ("wells(2)").
    void standIn(std::string contract, std::function<void(const std::string& call)> heard = nullptr) {
        heard_[std::move(contract)] = std::move(heard);
    }
    bool standsIn(std::string_view contract) const { return heard_.find(contract) != heard_.end(); }

    // What `call` answers: "Contract.op" whatever its arguments, or
    // "Contract.op(a, b)" for those only (written as the record writes them).
    template <class V>
    void answer(std::string call, V value) {
        answers_[std::move(call)] = std::any(std::move(value));
    }
    // Forgets the answer set for `call`: it gives the least behaviour's value again.
    void forget(const std::string& call) { answers_.erase(call); }

    // The calls taken, "Contract.op(args)", in order.
    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    // Notes `call` of `contract` ("op(args)") and gives the answer set for
    // it, if any; a contract it does not stand in for gives nothing.
    const std::any* take(std::string_view contract, const std::string& call, bool& standing) {
        auto it = heard_.find(contract);
        standing = it != heard_.end();
        if (!standing) return nullptr;
        std::string full = std::string(contract) + "." + call;
        calls_.push_back(full);
        if (it->second) it->second(call);
        if (auto a = answers_.find(full); a != answers_.end()) return &a->second;
        auto a = answers_.find(full.substr(0, full.find('(')));
        return a != answers_.end() ? &a->second : nullptr;
    }

private:
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> heard_;
    std::map<std::string, std::any, std::less<>> answers_;
    std::vector<std::string> calls_;
};

// One contract the program uses: its name and whether an owner is bound now.
struct ContractEntry {
    const char* name;
    bool (*bound)();
};
const std::vector<ContractEntry>& contracts();

namespace detail {
int registerContract(const char* name, bool (*bound)());
// "Contract.op": reports or stops (see above), or logs it once in a release build.
void unboundCall(std::string_view contract, std::string_view op);
// A wrongly typed answer of a stand-in: stops, naming the call.
[[noreturn]] void wrongAnswer(std::string_view contract, std::string_view call);

// The value of a stand-in's answer as the operation returns it: the type
// itself, or a value that converts to it as a test would write it (a number
// literal, a text, the value an optional holds).
template <class R>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <class R>
R answerAs(const std::any& a, std::string_view contract, std::string_view call) {
    if (auto* v = std::any_cast<R>(&a)) return *v;
    if constexpr (std::is_arithmetic_v<R>) {
        if (auto* v = std::any_cast<int>(&a)) return static_cast<R>(*v);
        if (auto* v = std::any_cast<long long>(&a)) return static_cast<R>(*v);
        if (auto* v = std::any_cast<bool>(&a)) return static_cast<R>(*v);
        if (auto* v = std::any_cast<double>(&a)) return static_cast<R>(*v);
    } else if constexpr (std::is_same_v<R, std::string>) {
        if (auto* v = std::any_cast<const char*>(&a)) return R(*v);
    }
    if constexpr (IsOptional<R>::value) {
        return R(answerAs<typename R::value_type>(a, contract, call));
    } else {
        wrongAnswer(contract, call);
    }
}
}  // namespace detail

template <class T>
class Contract {
public:
    // The bound owner, or the least behaviour.
    static T& get() { return slot_ != nullptr ? *slot_ : least(); }
    static bool bound() { return slot_ != nullptr; }

    Contract(const Contract&) = delete;
    Contract& operator=(const Contract&) = delete;

protected:
    Contract() { (void)&registered_; }
    virtual ~Contract() = default;
    // Runs in every least behaviour, with the operation's name: a test
    // world's stand-in notes it, else it is the wiring fault (see above).
    static void unbound(std::string_view op) {
        bool standing = false;
        ask(op, standing);
        if (!standing) detail::unboundCall(T::kContractName, op);
    }
    // The same for an operation that answers: the stand-in's answer, else `fallback`.
    template <class R, class... A>
    static R unbound(std::string_view op, R fallback, const A&... args) {
        bool standing = false;
        if (const std::any* answer = ask(op, standing, args...)) return detail::answerAs<R>(*answer, T::kContractName, op);
        if (!standing) detail::unboundCall(T::kContractName, op);
        return fallback;
    }
    // The least behaviour of an operation whose owner may be missing by
    // design: a stand-in's answer, else `fallback`, never reported.
    template <class R, class... A>
    static R standIn(std::string_view op, R fallback, const A&... args) {
        bool standing = false;
        if (const std::any* answer = ask(op, standing, args...)) return detail::answerAs<R>(*answer, T::kContractName, op);
        return fallback;
    }

private:
    friend class ModuleSet;
    // Notes the call with the world's stand-ins, if they stand in for the
    // contract (`standing`), and gives the answer the test set for it.
    template <class... A>
    static const std::any* ask(std::string_view op, bool& standing, const A&... args) {
        auto* standIns = ContractStandIns::find();
        if (standIns == nullptr) return nullptr;
        return standIns->take(T::kContractName, callText(op, args...), standing);
    }
    static T& least() {
        static T fallback;
        return fallback;
    }
    static inline T* slot_ = nullptr;
    static inline const int registered_ = detail::registerContract(T::kContractName, &Contract<T>::bound);
};

// Binds `owner` as the contract's implementation for the life of the set (or
// until another owner is bound); see ModuleSet::bind.
template <class T, class Owner>
void ModuleSet::bind(Owner& owner) {
    T* previous = Contract<T>::slot_;
    Contract<T>::slot_ = static_cast<T*>(&owner);
    entries_.push_back(Entry{T::kContractName, [previous] { Contract<T>::slot_ = previous; }});
}

template <class T, class Owner>
Owner& ModuleSet::addContract() {
    if (Owner* existing = find<Owner>()) return *existing;
    Owner& owner = add<Owner>();
    bind<T>(owner);
    return owner;
}

}  // namespace kh
