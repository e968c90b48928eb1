#pragma once
// The campaign's side of what the models ask of it (models/needs/CampaignNeeds.h):
// the oil-field defence screens, the plot board's ship effects, the normal
// stages won and the chest window, each from the campaign's own screen or
// controller, which the campaign's adders add with it.

#include "app/models/needs/CampaignNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class CampaignModelNeeds final : public Module<CampaignModelNeeds>, public modelneeds::Campaign {
public:
    void openGuardOilField() override;
    void updateGuardOilField() override;
    void setGuardOilFieldDiffTime(long long remaining) override;
    void openGuardOilRank() override;
    void updateDramaEncounterEff() override;
    int getLastStagaID() override;
    std::vector<std::pair<int, int>> getStarList() override;
    void openChest(const std::vector<msg::DropData>& drops, int style) override;
};

}  // namespace kh
