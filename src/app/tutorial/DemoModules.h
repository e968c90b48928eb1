#pragma once
// The first-start demo's modules (the demo's step machine with its narrator,
// and the camp and role choice), added by the composition root at the demo's
// place in the module order; they bind the demo's ports.

#include "platform/ModuleSet.h"

namespace kh {

void addDemoModules(ModuleSet& set);

}  // namespace kh
