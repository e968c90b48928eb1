#pragma once
// Contracts: the operations one owner offers to modules that may not include
// it (a higher layer, another feature). A contract is declared once, by its
// owner, as a class of virtual functions whose bodies are the least
// behaviour: what a call does while no owner is bound.
//
//     struct OilField : Contract<OilField> {
//         static constexpr const char* kContractName = "OilField";
//         virtual void open() { unbound("open"); }
//         virtual bool redDot() { unbound("redDot"); return false; }
//     };
//
// The owner implements the contract (`class GuardSystem : public
// Module<GuardSystem>, public OilField`) and is bound as one object where it
// is added (`set.bind<OilField>(guard)`); callers write `OilField::get().open()`.
// A binding lasts as long as the module set, and goes with it.
//
// A least behaviour that runs is a wiring fault: a development or test build
// fails loudly (the process stops, naming the call; a test that expects such
// a call adds the `UnboundCalls` module to its set, which notes it instead),
// a release build (NDEBUG) logs the call once and goes on. A contract whose owner may be
// missing by design (a view the lower layers run without) says so in its
// header and gives a least behaviour that does not report. Every contract
// that the program uses is listed by `contracts()`, so the wiring test can
// name the ones the production order leaves unbound.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    // Runs in every least behaviour, with the operation's name.
    static void unbound(std::string_view op) { detail::unboundCall(T::kContractName, op); }

private:
    friend class ModuleSet;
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
