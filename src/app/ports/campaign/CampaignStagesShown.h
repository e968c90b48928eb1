#pragma once

namespace kh::ports {

// A campaign's stage panel has opened (not when a battle's return opens it again).
struct CampaignStagesShown {
    static constexpr const char* kName = "CampaignStagesShown";
};

}  // namespace kh::ports
