#pragma once

namespace kh::ports {

// The fleet raid's ranking was kept without opening its own ranking screen
// (an open all-game ranking board draws it again).
struct FleetRaidRanksKept {
    static constexpr const char* kName = "FleetRaidRanksKept";
};

}  // namespace kh::ports
