// The world of login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventGiftWorld(nlohmann::json&) {}

void world::addEventGiftRules(Rules&) {}

}  // namespace kh::devserver
