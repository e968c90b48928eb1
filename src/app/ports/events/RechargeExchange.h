#pragma once

namespace kh::ports {

// The recharge exchange's screen (its points and times are the activities').
struct RechargeExchange {
    static constexpr const char* kPlace = "RechargeExchange";
};

}  // namespace kh::ports
