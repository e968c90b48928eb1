#pragma once

namespace kh::ports {

// The fleet screen, asked for as the home port asks (behind the loading frame).
struct FleetScreen {
    static constexpr const char* kPlace = "FleetScreen";
};

}  // namespace kh::ports
