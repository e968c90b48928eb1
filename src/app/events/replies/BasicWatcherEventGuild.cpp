// The replies of flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventGuild(BasicWatcher&) {}

}  // namespace kh::replies
