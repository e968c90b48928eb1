#pragma once

#include "app/ports/Places.h"

namespace kh::ports {

// The combat-mode hub, opened by the ocean battle's data reply that follows
// (the hub's own road, on its PvP list).
struct CombatHubOverOceanBattle {
    static constexpr const char* kPlace = "CombatHubOverOceanBattle";
};

}  // namespace kh::ports
