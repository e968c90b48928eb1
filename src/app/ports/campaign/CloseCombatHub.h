#pragma once

namespace kh::ports {

// Closes the combat-mode hub (a mode's battle or a map war entered from it).
struct CloseCombatHub {
    static constexpr const char* kPlace = "CloseCombatHub";
};

}  // namespace kh::ports
