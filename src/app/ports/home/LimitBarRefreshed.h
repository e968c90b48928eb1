#pragma once

namespace kh::ports {

// The home port has refreshed the limited activities' bar (once a second,
// while the bar is unfolded and no screen is open).
struct LimitBarRefreshed {
    static constexpr const char* kName = "LimitBarRefreshed";
};

}  // namespace kh::ports
