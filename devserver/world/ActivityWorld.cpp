// The world of the activity schedule, the activity bar and hub.

#include "WorldParts.h"

namespace kh::devserver {

void world::addActivityWorld(nlohmann::json& world) { (void)world; }

void world::addActivityRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
