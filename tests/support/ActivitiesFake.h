#pragma once
// A small fake of the activity framework (ports::Activities) for the reply
// worlds that leave the activities out: it records the red dots and the
// screens the replies hand the activities ("JXTZlag(true, false)",
// "showJZSPPanel"). A call that is not listed here still fails loudly.

#include "ContractFake.h"
#include "app/ports/Activities.h"

namespace kh::test {

class ActivitiesFake final : public ContractFake<ActivitiesFake, ports::Activities> {
public:
    void setTipList(const msg::FuncActiveTips&) override { note("setTipList"); }
    void XSPQlag(bool on) override { note("XSPQlag", on); }
    void JXTZlag(bool on, bool isXG) override { note("JXTZlag", on, isXG); }
    void setAnuualDoubleFlag() override { note("setAnuualDoubleFlag"); }
    void SetRechargeEveryFlag(bool on) override { note("SetRechargeEveryFlag", on); }
    // A drop no table names shows nothing here.
    std::optional<DropRecord> unnamedDrop(int, int) override { return std::nullopt; }
    void registerModels() override { note("registerModels"); }
    bool isopen() override { return false; }  // the general activity window stays closed
    bool getSopzkIsOpenFlag() override { return false; }  // no shop discount runs
    bool rewardDoubleOpen = false;  // getJiangLiDaFanBeiIsOpenFlag
    bool getJiangLiDaFanBeiIsOpenFlag() override { return rewardDoubleOpen; }
};

}  // namespace kh::test
