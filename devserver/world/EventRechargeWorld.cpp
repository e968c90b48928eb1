// The world of recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventRechargeWorld(nlohmann::json&) {}

void world::addEventRechargeRules(Rules&) {}

}  // namespace kh::devserver
