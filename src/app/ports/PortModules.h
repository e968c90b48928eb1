#pragma once
// The ports modules of every feature: the contracts through which a feature
// calls another one (or one not built yet) without including it.

#include "platform/ModuleSet.h"

namespace kh::ports {

// Adds every feature's ports module to the set (the composition root, and
// test fixtures that assemble the layers above the kit).
void addPortModules(ModuleSet& set);

}  // namespace kh::ports
