// The standard world's part for the recorded battle report answered to a battle start.

#include "WorldParts.h"

namespace kh::devserver::world {

void addBattleWorld(nlohmann::json&) {}

}  // namespace kh::devserver::world
