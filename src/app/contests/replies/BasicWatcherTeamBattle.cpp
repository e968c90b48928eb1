// The replies of the team battle, group arena family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerTeamBattle(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
