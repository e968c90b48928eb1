#pragma once
// A battle to play: its rounds (the battle plays it, whoever has it).

namespace kh::msg {
class DseBattleInfo;
}  // namespace kh::msg

namespace kh::EventDefines {

struct BATTLE_START {
    static constexpr const char* kName = "BATTLE_START";
    const msg::DseBattleInfo* pkg = nullptr;
};

}  // namespace kh::EventDefines
