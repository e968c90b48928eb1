#pragma once
// What a stage panel hands over before a battle: the battle kind and the campaign or elite id.

namespace kh::EventDefines {

struct MAINWORLD_BAKE {
    static constexpr const char* kName = "MAINWORLD_BAKE";
    int kind = 0;
    int id = 0;
};

}  // namespace kh::EventDefines
