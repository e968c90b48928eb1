// The world of the cross-server activity list and arenas, the rush-hour ladder, plunder.

#include "WorldParts.h"

namespace kh::devserver {

void world::addCrossServerWorld(nlohmann::json& world) { (void)world; }

void world::addCrossServerRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
