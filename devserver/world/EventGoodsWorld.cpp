// The world of military goods, the power contest, urgent recruit and dispatch, navy supply.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventGoodsWorld(nlohmann::json&) {}

void world::addEventGoodsRules(Rules&) {}

}  // namespace kh::devserver
