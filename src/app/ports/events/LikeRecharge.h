#pragma once

namespace kh::ports {

// The seven-day recharge's screen (its data is the events' own listener's).
struct LikeRecharge {
    static constexpr const char* kPlace = "LikeRecharge";
};

}  // namespace kh::ports
