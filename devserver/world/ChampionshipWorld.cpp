// The world of the championship and the peak challenge.

#include "WorldParts.h"

namespace kh::devserver {

void world::addChampionshipWorld(nlohmann::json& world) { (void)world; }

void world::addChampionshipRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
