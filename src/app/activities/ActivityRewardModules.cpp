#include "app/activities/ActivityModules.h"

namespace kh {

// Welfare, gifts, exchanges and recharge events.
void addActivityRewardModules(ModuleSet& set) { (void)set; }

}  // namespace kh
