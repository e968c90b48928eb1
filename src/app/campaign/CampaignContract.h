#pragma once
// The campaign's side of ports::Campaign: each operation calls the campaign's
// own controller or screen, which the campaign's adders add with the contract.

#include "app/ports/Campaign.h"
#include "platform/ModuleSet.h"

namespace kh {

class CampaignContract final : public Module<CampaignContract>, public ports::Campaign {
public:
    bool getBattleLostFlag() override;
    int lastClearedId(bool elite) override;
    std::optional<int> clearedAttempts(int stageId) override;
    std::array<bool, 4> getAutoFlags() override;
    int getCurPolt() override;
};

}  // namespace kh
