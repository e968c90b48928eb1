#pragma once

namespace kh::ports {

// The rush-hour ladder's screen (a stored report's way back).
struct RushHourLadder {
    static constexpr const char* kPlace = "RushHourLadder";
};

}  // namespace kh::ports
