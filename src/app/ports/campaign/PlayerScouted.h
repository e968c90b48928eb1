#pragma once

namespace kh::ports {

// A ranked player's fleet is being scouted (the request follows): the
// scouted fleet's view shows the player at this level.
struct PlayerScouted {
    static constexpr const char* kName = "PlayerScouted";
    int level = 0;
};

}  // namespace kh::ports
