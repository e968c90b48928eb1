#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerGuild(BasicWatcher&) {}

}  // namespace kh::replies
