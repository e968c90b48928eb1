// The replies of login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventGifts(BasicWatcher&) {}

}  // namespace kh::replies
