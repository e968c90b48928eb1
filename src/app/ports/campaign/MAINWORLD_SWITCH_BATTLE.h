#pragma once
// The campaign map switches between the normal and the elite stages.

namespace kh::EventDefines {

struct MAINWORLD_SWITCH_BATTLE {
    static constexpr const char* kName = "MAINWORLD_SWITCH_BATTLE";
    int kind = 0;
};

}  // namespace kh::EventDefines
