// The replies of march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerEventBoards(BasicWatcher&) {}

}  // namespace kh::replies
