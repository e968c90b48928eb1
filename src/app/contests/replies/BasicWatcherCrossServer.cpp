// The replies of the cross-server guild battle and arena family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerCrossServer(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
