#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerFriends(BasicWatcher&) {}

}  // namespace kh::replies
