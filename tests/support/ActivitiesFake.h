#pragma once
// A small fake of the activity framework (the activities' contract, in its
// parts) for the reply worlds that leave the activities out: its contract's
// calls are noted and answer what the test set
// (`answer("getJiangLiDaFanBeiIsOpenFlag", true)`), else the least behaviour
// (no activity window open, no drop shown).

#include "ContractFake.h"

namespace kh::ports {
struct ActivityButtons;
struct ActivitySwitches;
struct ActivityCalendar;
struct ActivityHubState;
struct ActivityWelfare;
}  // namespace kh::ports

namespace kh::test {

class ActivitiesFake final : public StandInFake<ActivitiesFake, ports::ActivityButtons, ports::ActivitySwitches,
                                                ports::ActivityCalendar, ports::ActivityHubState,
                                                ports::ActivityWelfare> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    static ActivitiesFake& bindIn(ModuleSet& set);
    // Whether the activities bound their own contract (then the fake is not needed).
    static bool ownerBound();
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
