#pragma once
// The targets of a scripted plunder: a feature that leads the player through
// the plunder's fight screen (the tutorial's plunder lesson) may fix the
// robbery list, so that its steps find the targets they were written for.
// While a script gives targets the list shows them, as NPC targets, in place
// of the server's offer; a script that gives none leaves the list alone.

#include <functional>
#include <string>
#include <vector>

#include "common.pb.h"

namespace kh::ports {

struct ScriptedRobberyTargets {
    // Who scripts (one record per name).
    std::string key;
    // Its targets now, in their order; empty while it scripts nothing.
    std::function<std::vector<msg::RankPlayer>()> targets;
};

void addScriptedRobberyTargets(std::string key, std::function<std::vector<msg::RankPlayer>()> targets);

// The first script's targets that are not empty; empty when none scripts.
std::vector<msg::RankPlayer> scriptedRobberyTargets();

}  // namespace kh::ports
