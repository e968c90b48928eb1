#pragma once

#include <vector>

#include <common.pb.h>
#include "app/ports/battle/FightKind.h"

namespace kh::ports {

struct Fight {
    static constexpr const char* kPlace = "Fight";
    FightKind kind = FightKind::MailReplay;
    const msg::TacticInfo* attacker = nullptr;
    const msg::TacticInfo* defender = nullptr;
    int outcome = 0;
    int gold = 0;
    std::vector<msg::DropData> drops = {};
};

}  // namespace kh::ports
