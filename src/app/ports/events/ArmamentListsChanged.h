#pragma once

namespace kh::ports {

// The armament events' lists changed: the daily recharge's tasks or the
// armament exchange's goods (a data reply, a claim, an exchange).
struct ArmamentListsChanged {
    static constexpr const char* kName = "ArmamentListsChanged";
};

}  // namespace kh::ports
