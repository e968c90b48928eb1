#pragma once

namespace kh::ports {

// The fleet screen has opened and stands filled (its positions and ships).
struct FleetScreenShown {
    static constexpr const char* kName = "FleetScreenShown";
};

}  // namespace kh::ports
