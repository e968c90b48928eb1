#pragma once
// Adds the controllers of the fleet's equipment progression (science and
// tactics, captains, aircraft, refits, precision equipment, medals, alloys);
// the replies and the controllers call the gear's screens directly.

#include "platform/ModuleSet.h"

namespace kh {

void addGearModules(ModuleSet& set);
// The equipment's controls of the home port (from addGearModules).
void addGearHomeEntries();
// Registers the equipment's places (ports/Fleet.h: the science centre, the
// precision equipment; from addGearModules).
void addGearPlaces();

}  // namespace kh
