// The replies of alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventShops(BasicWatcher&) {}

}  // namespace kh::replies
