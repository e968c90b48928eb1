// The replies of the guild port battle family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerGuildPort(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
