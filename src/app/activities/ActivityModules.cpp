#include "app/activities/ActivityModules.h"

namespace kh {

// The activity bar, its catalogue and the activity hub.
void addActivityModules(ModuleSet& set) { (void)set; }

}  // namespace kh
