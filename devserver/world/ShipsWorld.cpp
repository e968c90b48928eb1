// The standard world's part for the fleet: ships, crews, line-up, parts and blueprints.

#include "WorldParts.h"

namespace kh::devserver::world {

void addShipsWorld(nlohmann::json&) {}

}  // namespace kh::devserver::world
