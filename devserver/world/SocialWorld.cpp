// The standard world's part for the social feature: its starting state and its rules.

#include "WorldParts.h"

namespace kh::devserver::world {

void addSocialWorld(nlohmann::json&) {}

void addSocialRules(Rules&) {}

}  // namespace kh::devserver::world
