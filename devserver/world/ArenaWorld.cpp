// The world of the arena and the weekly tournament.

#include "WorldParts.h"

namespace kh::devserver {

void world::addArenaWorld(nlohmann::json& world) { (void)world; }

void world::addArenaRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
