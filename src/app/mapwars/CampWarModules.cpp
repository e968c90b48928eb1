#include "app/mapwars/MapWarModules.h"

namespace kh {

// The camp battle, the cross-server camp battle, the port models and their map scenes.
void addCampWarModules(ModuleSet& set) { (void)set; }

}  // namespace kh
