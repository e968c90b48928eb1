// The standard world's part for the side modes and the task lists.

#include "WorldParts.h"

namespace kh::devserver::world {

void addPveWorld(nlohmann::json&) {}

}  // namespace kh::devserver::world
