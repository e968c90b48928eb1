#pragma once
// Adds the medal panel controllers beyond the list and the fitting
// (exploration, quick and senior exploration, the three result screens,
// information, a ship's medals, upgrade) and binds them to their screens and
// to the medal replies' ports.

#include "platform/ModuleSet.h"

namespace kh {

void addMedalModules(ModuleSet& set);

}  // namespace kh
