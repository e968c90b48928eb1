#pragma once
// The battle scene has played an action out.

namespace kh::EventDefines {

struct BATTLE_ACTION_END {
    static constexpr const char* kName = "BATTLE_ACTION_END";
};

}  // namespace kh::EventDefines
