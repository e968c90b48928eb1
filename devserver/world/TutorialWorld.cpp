// The standard world's part for the tutorial feature: its starting state and its rules.

#include "WorldParts.h"

namespace kh::devserver::world {

void addTutorialWorld(nlohmann::json&) {}

void addTutorialRules(Rules&) {}

}  // namespace kh::devserver::world
