#pragma once

namespace kh::ports {

// The campaign map shows an area (however often the map redraws).
struct CampaignAreaShown {
    static constexpr const char* kName = "CampaignAreaShown";
};

}  // namespace kh::ports
