// The replies of the camp battle, cross-server camp battle family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerCampBattle(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
