#pragma once
// The targets of a scripted plunder: a feature that leads the player through
// the plunder's fight screen (the tutorial's plunder lesson) may fix the
// robbery list, so that its steps find the targets they were written for.
// While a script gives targets the list shows them, as NPC targets, in place
// of the server's offer; a script that gives none leaves the list alone.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/Records.h"
#include "common.pb.h"

namespace kh::ports {

struct ScriptedRobberyTargets {
    // Who scripts (one record per name).
    std::string key;
    // Its targets now, in their order; empty while it scripts nothing.
    std::function<std::vector<msg::RankPlayer>()> targets;
};

inline void addScriptedRobberyTargets(std::string key, std::function<std::vector<msg::RankPlayer>()> targets) {
    records<ScriptedRobberyTargets>().add({std::move(key), std::move(targets)});
}

// The first script's targets that are not empty; empty when none scripts.
inline std::vector<msg::RankPlayer> scriptedRobberyTargets() {
    auto* scripts = Module<Records<ScriptedRobberyTargets>>::find();
    if (scripts == nullptr) return {};
    for (const auto& s : scripts->all())
        if (s.targets)
            if (auto targets = s.targets(); !targets.empty()) return targets;
    return {};
}

}  // namespace kh::ports
