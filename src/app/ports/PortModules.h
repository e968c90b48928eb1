#pragma once
// The ports modules: the registries of the records, places and set-long
// listeners through which the features meet without naming each other.

#include "platform/ModuleSet.h"

namespace kh::ports {

// Adds every feature's ports module to the set (the composition root, and
// test fixtures that assemble the layers above the kit).
void addPortModules(ModuleSet& set);

}  // namespace kh::ports
