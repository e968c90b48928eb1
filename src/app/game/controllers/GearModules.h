#pragma once
// Adds the controllers of the fleet's equipment progression (science and
// tactics, captains, aircraft, refits, precision equipment, medals, alloys)
// and binds the operations the home port calls on them by name (ScenePorts)
// and the screens the reply table drives (ReplyPorts).

#include <functional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

void addGearModules(ModuleSet& set);

// Binds a ScenePorts name to fn (the call answers 0); nothing without ScenePorts.
void bindGearName(const std::string& name, std::function<void(const std::vector<long long>&)> fn);

}  // namespace kh
