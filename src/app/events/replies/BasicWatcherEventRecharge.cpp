// The replies of recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventRecharge(BasicWatcher&) {}

}  // namespace kh::replies
