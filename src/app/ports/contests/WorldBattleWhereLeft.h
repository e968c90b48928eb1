#pragma once

namespace kh::ports {

// The cross-server arena's screen with the sub-screen it was left on.
struct WorldBattleWhereLeft {
    static constexpr const char* kPlace = "WorldBattleWhereLeft";
};

}  // namespace kh::ports
