// The world of alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventShopWorld(nlohmann::json&) {}

void world::addEventShopRules(Rules&) {}

}  // namespace kh::devserver
