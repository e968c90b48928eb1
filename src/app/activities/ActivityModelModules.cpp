#include "app/activities/ActivityModules.h"

namespace kh {

// Activity models, switches, open flags, countdowns, the server-open clock, red dots.
void addActivityModelModules(ModuleSet& set) { (void)set; }

}  // namespace kh
