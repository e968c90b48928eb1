#pragma once

namespace kh::ports {

// The list the combat-mode hub opens on next: the side modes (true) or the
// versus modes.
struct CombatHubList {
    static constexpr const char* kPlace = "CombatHubList";
    bool pve = true;
};

}  // namespace kh::ports
