/*
 * Passes a test world's module set straight on to ports::addPortModules.
 */
#include "WorldPorts.h"

#include "app/ports/PortModules.h"

namespace kh::test {

void addWorldPorts(ModuleSet& set) { ports::addPortModules(set); }

}  // namespace kh::test
