/*
 * Holds the list of contracts, which fills itself during static initialisation, and settles what a
 * call without an owner leads to.
 */
#include "platform/Contract.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/Log.h"

namespace kh {

namespace {
std::vector<ContractEntry>& table() {
    // Made on first use, because registerContract runs from initialisers in several source files,
    // whose order is not fixed.
    static std::vector<ContractEntry> t;
    return t;
}
}  // namespace

const std::vector<ContractEntry>& contracts() { return table(); }

namespace detail {

int registerContract(const char* name, bool (*bound)()) {
    table().push_back({name, bound});
    return static_cast<int>(table().size());
}

void unboundCall(std::string_view contract, std::string_view op) {
    std::string call = std::string(contract) + "." + std::string(op);
    if (auto* calls = UnboundCalls::find()) {
        calls->note(call);
        return;
    }
#ifdef NDEBUG
    // The key is "Contract.op" without arguments, so calls that differ only in their arguments are
    // logged once.
    static std::set<std::string> seen;
    if (seen.insert(call).second) platform::logError("call of an unbound contract: " + call);
#else
    std::fprintf(stderr, "call of an unbound contract: %s\n", call.c_str());
    std::abort();
#endif
}

void wrongAnswer(std::string_view contract, std::string_view call) {
    std::fprintf(stderr, "the stand-in's answer of %s.%s is not of the operation's type\n", std::string(contract).c_str(),
                 std::string(call).c_str());
    std::abort();
}

}  // namespace detail

}  // namespace kh
