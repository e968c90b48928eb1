// The world of legendary captain and warship draws, the lucky goddess, token exploration draws with rank lists.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventDrawWorld(nlohmann::json&) {}

void world::addEventDrawRules(Rules&) {}

}  // namespace kh::devserver
