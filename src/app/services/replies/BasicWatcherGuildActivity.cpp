#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerGuildActivity(BasicWatcher&) {}

}  // namespace kh::replies
