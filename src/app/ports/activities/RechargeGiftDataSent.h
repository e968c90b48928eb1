#pragma once

namespace kh::ports {

// The recharge gift's data request went out: its reply was asked for (the
// points' screen redraws or gives way to it, no offer of the gift screen).
struct RechargeGiftDataSent {
    static constexpr const char* kName = "RechargeGiftDataSent";
};

}  // namespace kh::ports
