#pragma once

namespace kh::ports {

// The combat-mode hub, on the list it was last left at (`CombatHubList`);
// from the refit screen's link (`ifGotoFleet`) the fleet raid opens over it
// once it is built.
struct CombatHub {
    static constexpr const char* kPlace = "CombatHub";
    bool ifGotoFleet = false;
};

}  // namespace kh::ports
