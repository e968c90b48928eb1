// The replies of the recharge events family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerRecharge(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
