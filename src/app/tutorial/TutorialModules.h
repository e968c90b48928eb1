#pragma once
// The tutorial's modules, added by the composition root at their place in the
// module order; the tutorial's contract is bound by addDemoModules.

#include "platform/ModuleSet.h"

namespace kh {

void addTutorialModules(ModuleSet& set);
// The tutorial's row of the main tick (from addTutorialModules).
void addTutorialTickRows();

}  // namespace kh
