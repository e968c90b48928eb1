#pragma once

namespace kh::ports {

// The server answered placing a ship in a fleet position (DseSetSoldier),
// after the ship choice closed.
struct SoldierSetAnswered {
    static constexpr const char* kName = "SoldierSetAnswered";
    int res = 0;
};

}  // namespace kh::ports
