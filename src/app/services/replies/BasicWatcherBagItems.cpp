#include "app/base/replies/BasicWatcher.h"
#include "app/services/replies/ServiceReplies.h"

namespace kh::replies {

void registerBagItems(BasicWatcher&) {}

}  // namespace kh::replies
