#pragma once

namespace kh::ports {

// The recharge gift's screen was asked for from the activity bar; its data
// request follows, and the recharge points' screen gives way to it then.
struct RechargeGiftScreenAsked {
    static constexpr const char* kName = "RechargeGiftScreenAsked";
};

}  // namespace kh::ports
