#include "app/base/replies/BasicWatcher.h"
#include "app/services/replies/ServiceReplies.h"

namespace kh::replies {

void registerMail(BasicWatcher&) {}

}  // namespace kh::replies
