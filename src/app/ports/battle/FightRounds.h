#pragma once

#include <common.pb.h>

namespace kh::ports {

// The rounds of the fight set up: played one after another.
struct FightRounds {
    static constexpr const char* kPlace = "FightRounds";
    const msg::BattleInfo* info = nullptr;
};

}  // namespace kh::ports
