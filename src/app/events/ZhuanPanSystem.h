#pragma once
// The lucky wheel (activity 14): each wheel reward can be drawn once, when the
// day's recharge has reached its threshold (LuckyWheelReward.txt).

#include <optional>
#include <string>
#include <vector>

#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ZhuanPanSystem : public Module<ZhuanPanSystem> {
public:
    // The catalogue entry: asks for the wheel's data; every data reply opens the screen.
    void SendOpenSocket();
    void setValue(const msg::DseLuckyWheelActivityData& pkg);
    // Draws wheel reward `id`: refused with a toast when it was drawn already
    // or the day's recharge is below its threshold.
    void Choujiang(int id);
    // A draw's reply: a drawn reward is no longer offered.
    void onDrawn(const msg::DseLuckyWheelActivity& pkg);
    bool drawn(int id) const;
    long long recharged() const;

    std::optional<std::string> rechargeCountToday;
    std::vector<int> lotterylist;

private:
    std::optional<int> drawing_;
};

}  // namespace kh
