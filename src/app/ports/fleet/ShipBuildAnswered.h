#pragma once

namespace kh::ports {

// The server answered the building of a ship (DseCreateShip), after the
// shipyard told the player its result.
struct ShipBuildAnswered {
    static constexpr const char* kName = "ShipBuildAnswered";
    int res = 0;
};

}  // namespace kh::ports
