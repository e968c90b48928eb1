// The world of flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventGuildWorld(nlohmann::json&) {}

void world::addEventGuildRules(Rules&) {}

}  // namespace kh::devserver
