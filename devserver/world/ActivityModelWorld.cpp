// The world of activity models and switches, the server-open clock.

#include "WorldParts.h"

namespace kh::devserver {

void world::addActivityModelWorld(nlohmann::json& world) { (void)world; }

void world::addActivityModelRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
