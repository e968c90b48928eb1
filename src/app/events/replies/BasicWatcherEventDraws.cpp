// The replies of legendary captain and warship draws, the lucky goddess, token exploration draws with rank lists.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventDraws(BasicWatcher&) {}

}  // namespace kh::replies
