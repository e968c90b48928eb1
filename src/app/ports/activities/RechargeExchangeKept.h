#pragma once

namespace kh::ports {

// The recharge exchange's points and times exchanged were kept anew (its
// data reply, not asked to open its screen).
struct RechargeExchangeKept {
    static constexpr const char* kName = "RechargeExchangeKept";
};

}  // namespace kh::ports
