// The replies of the ocean battle family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerOceanBattle(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
