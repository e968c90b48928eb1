#pragma once
// A battle's start: its line-ups and its verdict.

namespace kh::msg {
class DseBattleStart;
}  // namespace kh::msg

namespace kh::EventDefines {

struct BATTLE_ENTER {
    static constexpr const char* kName = "BATTLE_ENTER";
    const msg::DseBattleStart* pkg = nullptr;
};

}  // namespace kh::EventDefines
