// The replies of military goods, the power contest, urgent recruit and dispatch, navy supply.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventGoods(BasicWatcher&) {}

}  // namespace kh::replies
