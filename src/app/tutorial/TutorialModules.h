#pragma once
// The tutorial's modules, added by the composition root at their place in the
// module order; each binds the ports of ports::Tutorial it owns.

#include "platform/ModuleSet.h"

namespace kh {

void addTutorialModules(ModuleSet& set);
// The tutorial's row of the main tick (from addTutorialModules).
void addTutorialTickRows();

}  // namespace kh
