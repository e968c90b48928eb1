// The standard world's part for the bag feature: its starting state and its rules.

#include "WorldParts.h"

namespace kh::devserver::world {

void addBagWorld(nlohmann::json&) {}

void addBagRules(Rules&) {}

}  // namespace kh::devserver::world
