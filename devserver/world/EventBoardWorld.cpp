// The world of march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages.
// Costs are fixed; no balance rules.

#include "WorldParts.h"

namespace kh::devserver {

void world::addEventBoardWorld(nlohmann::json&) {}

void world::addEventBoardRules(Rules&) {}

}  // namespace kh::devserver
