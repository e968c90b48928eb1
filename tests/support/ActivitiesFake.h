#pragma once
// A small fake of the activity framework (ports::Activities) for the reply
// worlds that leave the activities out: its contract's calls are noted and
// answer what the test set (`answer("getJiangLiDaFanBeiIsOpenFlag", true)`),
// else the least behaviour (no activity window open, no drop shown).

#include "ContractFake.h"

namespace kh::ports {
struct Activities;
}  // namespace kh::ports

namespace kh::test {

class ActivitiesFake final : public StandInFake<ActivitiesFake, ports::Activities> {
public:
    static const char* const kContractName;  // the contract's, defined with the fake
    static ActivitiesFake& bindIn(ModuleSet& set);
    // Its questions are answered, not noted.
    static bool noted(std::string_view) { return false; }
};

}  // namespace kh::test
