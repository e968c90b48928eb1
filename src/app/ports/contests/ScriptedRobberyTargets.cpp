/*
 * Stores target callbacks as records and calls them afresh on each query, stopping at the first
 * non-empty list.
 */
#include "app/ports/contests/ScriptedRobberyTargets.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addScriptedRobberyTargets(std::string key, std::function<std::vector<msg::RankPlayer>()> targets) {
    records<ScriptedRobberyTargets>().add({std::move(key), std::move(targets)});
}

std::vector<msg::RankPlayer> scriptedRobberyTargets() {
    auto* scripts = Module<Records<ScriptedRobberyTargets>>::find();
    if (scripts == nullptr) return {};
    // An empty std::function is passed over, since calling it would throw std::bad_function_call.
    for (const auto& s : scripts->all())
        if (s.targets)
            if (auto targets = s.targets(); !targets.empty()) return targets;
    return {};
}

}  // namespace kh::ports
