// The replies of the exchanges family.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerExchange(BasicWatcher& t) { (void)t; }

}  // namespace kh::replies
