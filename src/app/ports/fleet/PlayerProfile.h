#pragma once

namespace kh::ports {

// The player's profile screen (the home port's; the fleet builds it).
struct PlayerProfile {
    static constexpr const char* kPlace = "PlayerProfile";
};

}  // namespace kh::ports
