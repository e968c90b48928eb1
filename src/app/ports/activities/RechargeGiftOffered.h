#pragma once

namespace kh::ports {

// The server's notice after a recharge (recharge gift data nobody asked for)
// offers the gift screen; `cashId` is the recharge's tier.
struct RechargeGiftOffered {
    static constexpr const char* kName = "RechargeGiftOffered";
    int cashId = 0;
};

}  // namespace kh::ports
