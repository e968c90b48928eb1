#pragma once
// The reply families in their registration order: the reply table of the
// production module order registers them in this order (see BasicWatcher).
// A feature that builds its family's handlers puts its register function in
// place of nullptr on its own line; nothing else here changes.

#include <vector>

#include "app/base/replies/BasicWatcher.h"

namespace kh {

const std::vector<BasicWatcher::Family>& replyFamilies();

}  // namespace kh
