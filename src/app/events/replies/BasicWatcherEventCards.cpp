// The replies of card flips, coastal storm and thunder bombing, the anniversary review.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventCards(BasicWatcher&) {}

}  // namespace kh::replies
