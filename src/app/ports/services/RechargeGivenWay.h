#pragma once

namespace kh::ports {

// The recharge screen gives way when another screen takes over the payment.
struct RechargeGivenWay {
    static constexpr const char* kPlace = "RechargeGivenWay";
};

}  // namespace kh::ports
