#pragma once

namespace kh::ports {

// The combat-mode hub has stood a moment after it opened (its cards laid out).
struct CombatHubSettled {
    static constexpr const char* kName = "CombatHubSettled";
};

}  // namespace kh::ports
