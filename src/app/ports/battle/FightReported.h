#pragma once

#include <optional>
#include <vector>

#include <common.pb.h>

namespace kh::ports {

// The battle's own event, which several features tell (so it is defined here).
// A side mode's own reply reported a fight (its attacker, the rounds of each
// of its battles, and, where the reply says, whether the left side won): the
// battle counts it for the result screens.
struct FightReported {
    static constexpr const char* kName = "FightReported";
    const msg::TacticInfo* attacker = nullptr;
    std::vector<const msg::BattleInfo*> battles = {};
    std::optional<bool> leftWin = std::nullopt;
};

}  // namespace kh::ports
