// The standard world's part for captains, aircraft, medals, alloys, precision equipment, science and refits.

#include "WorldParts.h"

namespace kh::devserver::world {

void addGearWorld(nlohmann::json&) {}

}  // namespace kh::devserver::world
