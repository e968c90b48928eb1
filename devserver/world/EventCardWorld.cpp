// The world of card flips, coastal storm and thunder bombing, the anniversary review.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventCardWorld(nlohmann::json&) {}

void world::addEventCardRules(Rules&) {}

}  // namespace kh::devserver
