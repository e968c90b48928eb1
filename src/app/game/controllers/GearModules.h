#pragma once
// Adds the controllers of the fleet's equipment progression (science and
// tactics, captains, aircraft, refits, precision equipment, medals, alloys)
// and binds the operations the home port calls on them by name (ScenePorts)
// and the screens the reply table drives (ReplyPorts).

#include "platform/ModuleSet.h"

namespace kh {

void addGearModules(ModuleSet& set);

}  // namespace kh
