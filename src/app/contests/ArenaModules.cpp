#include "app/contests/ContestModules.h"

namespace kh {

// The arena, its daily attempts, the weekly tournament.
void addArenaModules(ModuleSet& set) { (void)set; }

}  // namespace kh
