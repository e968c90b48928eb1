/*
 * Registers the bag's and the mail's reply handlers on the watcher in one call.
 */
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/services/replies/ServiceReplies.h"

namespace kh::replies {

void registerBag(BasicWatcher& t) {
    registerBagItems(t);
    registerMail(t);
}

}  // namespace kh::replies
