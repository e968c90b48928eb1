// The world of the island guild battle and the ocean battle.

#include "WorldParts.h"

namespace kh::devserver {

void world::addOceanWarWorld(nlohmann::json& world) { (void)world; }

void world::addOceanWarRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
