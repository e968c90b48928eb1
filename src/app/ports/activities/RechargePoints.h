#pragma once

namespace kh::ports {

// The recharge gift's points screen (the gift screen's points button).
struct RechargePoints {
    static constexpr const char* kPlace = "RechargePoints";
};

}  // namespace kh::ports
