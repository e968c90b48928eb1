#pragma once

namespace kh::ports {

// The island guild battle's data request went out (its reply answers the
// battle's own question).
struct GuildBattleDataSent {
    static constexpr const char* kName = "GuildBattleDataSent";
};

}  // namespace kh::ports
