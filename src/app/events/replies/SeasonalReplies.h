#pragma once
// The replies of the Christmas tree and treasure and of the alloy activity,
// registered with the gift family's replies.

namespace kh {
class BasicWatcher;
}

namespace kh::replies {

void registerEventSeasonal(BasicWatcher& t);

}  // namespace kh::replies
