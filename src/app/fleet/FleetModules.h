#pragma once
// The fleet feature's modules in their place of the module order: the ship,
// rename, fleet-screen, parts, blueprint and atlas controllers and the
// fleet's contract (what the home port and the other features call them by,
// ports::Fleet).

namespace kh {

class ModuleSet;

void addFleetModules(ModuleSet& set);
// The fleet's rows of the main tick (from addFleetModules).
void addFleetTickRows();
// The fleet's controls of the home port (from addFleetModules).
void addFleetHomeEntries();
// Registers the fleet's places (ports/Fleet.h; from addFleetModules).
void addFleetPlaces();
// Registers the controls of the fleet's screens that the guided tutorial
// points at, and the few actions its steps run on them (tutorial anchor
// records).
void addFleetTutorialAnchors();

}  // namespace kh
