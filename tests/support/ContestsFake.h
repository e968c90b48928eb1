#pragma once
// A fake of the contests for worlds that leave the contests out: the
// contract's calls are kept and answer what the test set (ContractFake.h:
// `answer("IsCanFight", 0LL)`), the least behaviour until it does.

#include <string>
#include <utility>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"

namespace kh::ports {
struct Contests;
}  // namespace kh::ports

namespace kh::test {

class ContestsFake final : public StandInFake<ContestsFake, ports::Contests> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    // Binds the fake and stands in for the contests' places (`places`).
    static ContestsFake& bindIn(ModuleSet& set);
    // The contests' places opened (the rush-hour ladder, the cross-server
    // arena, the combat-mode hub over the contests, a cross-server list entry,
    // the global arena's way back).
    ChannelLog places;
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
