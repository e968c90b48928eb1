#pragma once

namespace kh::ports {

// The hint that sends the player to the recharge screen.
struct RechargeHint {
    static constexpr const char* kPlace = "RechargeHint";
};

}  // namespace kh::ports
