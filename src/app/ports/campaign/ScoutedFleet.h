#pragma once

#include <string>

namespace kh::ports {

// A ranked player's fleet, scouted: the other-player view armed, the
// player's level kept and the scouting request sent; the view opens on its reply.
struct ScoutedFleet {
    static constexpr const char* kPlace = "ScoutedFleet";
    std::string uid;
    int level = 0;
};

}  // namespace kh::ports
