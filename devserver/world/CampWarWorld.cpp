// The world of the camp battles.

#include "WorldParts.h"

namespace kh::devserver {

void world::addCampWarWorld(nlohmann::json& world) { (void)world; }

void world::addCampWarRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
