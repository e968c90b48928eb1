// The standard world's part for the mail feature: its starting state and its rules.

#include "WorldParts.h"

namespace kh::devserver::world {

void addMailWorld(nlohmann::json&) {}

void addMailRules(Rules&) {}

}  // namespace kh::devserver::world
