#include "app/contests/ContestModules.h"

namespace kh {

// The cross-server activity list, the cross-server and global arenas, the rush-hour ladder, plunder.
void addCrossServerModules(ModuleSet& set) { (void)set; }

}  // namespace kh
