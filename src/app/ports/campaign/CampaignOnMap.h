#pragma once

namespace kh::ports {

// The campaign the campaign map opens on next (the first-start demo's first
// stage, before the map was ever drawn).
struct CampaignOnMap {
    static constexpr const char* kPlace = "CampaignOnMap";
    int campaign = 0;
};

}  // namespace kh::ports
