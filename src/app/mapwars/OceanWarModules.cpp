#include "app/mapwars/MapWarModules.h"

namespace kh {

// The island guild battle and the ocean battle.
void addOceanWarModules(ModuleSet& set) { (void)set; }

}  // namespace kh
