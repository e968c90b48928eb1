// The replies about the player's own record outside the login: role
// creation, rename, portrait and camp change, identity, notification
// settings, player look-ups, the come-back gift, follow and share rewards,
// and the base's supply and oil.

#include "app/game/core/io/replies/BasicWatcher.h"
#include "app/game/core/io/replies/BasicWatcherFamilies.h"

namespace kh::replies {

void registerPlayer(BasicWatcher&) {}

}  // namespace kh::replies
