#pragma once

namespace kh::ports {

// The camp change, opened from the player's profile.
struct CampChange {
    static constexpr const char* kPlace = "CampChange";
};

}  // namespace kh::ports
