#pragma once

namespace kh::ports {

// The battle reports kept for the player changed (one came, one was read).
struct BattleReportsChanged {
    static constexpr const char* kName = "BattleReportsChanged";
};

}  // namespace kh::ports
