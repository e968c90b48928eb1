#pragma once
// The tutorial's modules, added by the composition root at their place in the
// module order; each binds the ports of ports::Tutorial it owns.

#include "platform/ModuleSet.h"

namespace kh {

void addTutorialModules(ModuleSet& set);

}  // namespace kh
