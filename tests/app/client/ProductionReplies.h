#pragma once
// Included by a test of how a feature's replies meet other features': every
// test world of its executable (FeatureWorld, ReplyWorld, FleetWorld) then
// registers the production reply families (replyFamilies()) instead of its
// feature's own. Such tests are integration tests: they link the client
// (client_tests), whose worlds all run with the production list.

#include "FeatureFamilies.h"
#include "app/client/ReplyFamilies.h"

namespace kh::test::families {

inline const bool kProductionReplies = (useProduction(replyFamilies()), true);

}  // namespace kh::test::families
