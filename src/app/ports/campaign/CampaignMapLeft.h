#pragma once

namespace kh::ports {

// The player left the campaign map for the home port.
struct CampaignMapLeft {
    static constexpr const char* kName = "CampaignMapLeft";
};

}  // namespace kh::ports
