#pragma once

namespace kh::ports {

// The stage tower's line-up: the fleet screen on its formation page.
struct FleetFormation {
    static constexpr const char* kPlace = "FleetFormation";
};

}  // namespace kh::ports
