#pragma once
// What the fakes of a contract share: added to a test's set and bound as the
// contract, they keep each call of an operation that answers nothing as
// "name" or "name(numbers)", for the test to read.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh::test {

template <class Self, class C>
class ContractFake : public Module<Self>, public C {
public:
    // Adds the fake to `set` and binds it as the contract.
    static Self& addTo(ModuleSet& set) {
        auto& fake = set.add<Self>();
        set.bind<C>(fake);
        return fake;
    }

    std::vector<std::string> calls;
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

protected:
    void note(const char* name, std::initializer_list<long long> args = {}) {
        std::string call = name;
        if (args.size() > 0) {
            call += "(";
            for (auto it = args.begin(); it != args.end(); ++it) call += (it == args.begin() ? "" : ", ") + std::to_string(*it);
            call += ")";
        }
        calls.push_back(call);
    }
};

}  // namespace kh::test
