#pragma once

namespace kh::ports {

// The home port's limited-activity button was tapped (its bar folded or unfolded).
struct LimitBarToggled {
    static constexpr const char* kName = "LimitBarToggled";
};

}  // namespace kh::ports
