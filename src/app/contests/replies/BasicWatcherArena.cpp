// The replies of the arena, weekly tournament family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerArena(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
