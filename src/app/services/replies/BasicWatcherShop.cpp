#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerShop(BasicWatcher&) {}

}  // namespace kh::replies
