#pragma once
// The fleet feature's modules in their place of the module order: the fleet
// ports, the ship, rename, fleet-screen, parts, blueprint and atlas
// controllers, and the bindings of the names the home port calls them by
// (ScenePorts) and of the fleet ports that the fleet's own screens answer.

namespace kh {

class ModuleSet;
class FleetPorts;
class ScenePorts;
class ReplyPorts;

void addFleetModules(ModuleSet& set);
// The home port's names of the fleet controllers.
void bindFleetScenePorts(ScenePorts& ports);
// The reply ports the fleet controllers answer (the captains' family).
void bindFleetReplyPorts(ReplyPorts& ports);
// The fleet ports whose screens exist.
void bindFleetScreens(FleetPorts& ports);
// The fleet's smaller screens (ship, formation, profile, part and atlas screens).
void bindFleetSubScreens(FleetPorts& ports);
void bindFleetSubScreenReplyPorts(ReplyPorts& ports);
void bindFleetSubScreenScenePorts(ScenePorts& ports);

}  // namespace kh
