#pragma once
// A small fake of the activity framework (ports::Activities) for the reply
// worlds that leave the activities out: it answers what those replies ask.
// A call that is not listed here still fails loudly.

#include "ContractFake.h"
#include "app/ports/Activities.h"

namespace kh::test {

class ActivitiesFake final : public ContractFake<ActivitiesFake, ports::Activities> {
public:
    // A drop no table names shows nothing here.
    std::optional<DropRecord> unnamedDrop(int, int) override { return std::nullopt; }
    bool isopen() override { return false; }  // the general activity window stays closed
    bool getSopzkIsOpenFlag() override { return false; }  // no shop discount runs
    bool rewardDoubleOpen = false;  // getJiangLiDaFanBeiIsOpenFlag
    bool getJiangLiDaFanBeiIsOpenFlag() override { return rewardDoubleOpen; }
};

}  // namespace kh::test
