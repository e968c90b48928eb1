#pragma once
// Adds the controllers of the fleet's equipment progression (science and
// tactics, captains, aircraft, refits, precision equipment, medals, alloys)
// and binds their operations in the equipment's ports module (what the home
// port and the other features call them by) and the screens the reply table
// drives (ReplyPorts).

#include "platform/ModuleSet.h"

namespace kh {

void addGearModules(ModuleSet& set);
// The equipment's controls of the home port (from addGearModules).
void addGearHomeEntries();

}  // namespace kh
