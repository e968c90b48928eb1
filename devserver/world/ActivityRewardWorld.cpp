// The world of welfare, gifts, exchanges and recharge events.

#include "WorldParts.h"

namespace kh::devserver {

void world::addActivityRewardWorld(nlohmann::json& world) { (void)world; }

void world::addActivityRewardRules(Rules& rules) { (void)rules; }

}  // namespace kh::devserver
