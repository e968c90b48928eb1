#pragma once

#include <vector>

#include <common.pb.h>

namespace kh::ports {

// The kinds are listed in FightKind.h; a source that names one includes it,
// one that only hands a fight over or compares kinds does not need to.
enum class FightKind;

struct Fight {
    static constexpr const char* kPlace = "Fight";
    FightKind kind{};  // the first kind, a report's replay
    const msg::TacticInfo* attacker = nullptr;
    const msg::TacticInfo* defender = nullptr;
    int outcome = 0;
    int gold = 0;
    std::vector<msg::DropData> drops = {};
};

}  // namespace kh::ports
