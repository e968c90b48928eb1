// The standard world's part for the campaign: areas, stages, stars and sweeps.

#include "WorldParts.h"

namespace kh::devserver::world {

void addCampaignWorld(nlohmann::json&) {}

}  // namespace kh::devserver::world
