#pragma once

namespace kh::ports {

// The island guild battle's entry request went out: its replies open the battle.
struct GuildBattleEntrySent {
    static constexpr const char* kName = "GuildBattleEntrySent";
};

}  // namespace kh::ports
