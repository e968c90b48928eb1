// The standard world's part for the guild feature: its starting state and its rules.

#include "WorldParts.h"

namespace kh::devserver::world {

void addGuildWorld(nlohmann::json&) {}

void addGuildRules(Rules&) {}

}  // namespace kh::devserver::world
