#pragma once
// The fleet feature's modules in their place of the module order: the fleet
// ports, the ship, rename, fleet-screen, parts, blueprint and atlas
// controllers, the fleet's contract (what the home port and the other
// features call them by, ports::Fleet) and the bindings of the fleet ports
// that the fleet's own screens answer.

namespace kh {

class ModuleSet;
class FleetPorts;

void addFleetModules(ModuleSet& set);
// The fleet's rows of the main tick (from addFleetModules).
void addFleetTickRows();
// The fleet's controls of the home port (from addFleetModules).
void addFleetHomeEntries();
// The fleet ports whose screens exist.
void bindFleetScreens(FleetPorts& ports);
// The fleet's smaller screens (ship, formation, profile, part and atlas screens).
void bindFleetSubScreens(FleetPorts& ports);
// Registers the controls of the fleet's screens that the guided tutorial
// points at, and its close of the shipyard (tutorial anchor records).
void addFleetTutorialAnchors();

}  // namespace kh
