/*
 * Forwards the models' requests to the campaign's screens and controllers, so the models need not
 * include either. Most calls pass straight through; the oil rank first moves data from the model
 * into the controller, and the star list is converted to plain pairs.
 */
#include "app/shell/managers/EventManager.h"
#include "app/ports/campaign/OilFieldSweepRunning.h"
#include "app/campaign/CampaignModelNeeds.h"

#include "app/campaign/DramaEncounterUI.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/models/GuardOptData.h"

namespace kh {

void CampaignModelNeeds::openGuardOilField() { GuardOilFieldPanel::open(); }
void CampaignModelNeeds::updateGuardOilField() { GuardOilFieldPanel::updateUI(); }
// A running sweep: its time left shows on the oil field, and the player is
// reminded when it ends.
void CampaignModelNeeds::setGuardOilFieldDiffTime(long long remaining) {
    GuardOilFieldPanel::setDiffTime(remaining);
    dispatchGameEvent(ports::OilFieldSweepRunning{remaining});
}

// Without the model nothing opens. With the model but no rank yet, the panel still opens, on
// whatever list the controller already holds; a rank that exists must be set before the panel is
// shown.
void CampaignModelNeeds::openGuardOilRank() {
    auto& guard = GuardSystem::instance();
    auto* model = GuardOptData::find();
    if (model == nullptr) return;
    if (const auto* rank = model->getGuardRank()) guard.setOilRankList(*rank);
    guard.openGuardOilRankShowPanel();
}

void CampaignModelNeeds::updateDramaEncounterEff() { DramaEncounterUI::updateEff(); }

int CampaignModelNeeds::getLastStagaID() {
    auto& world = MainWorldSystem::instance();
    return world.getLastStagaID();
}

// Copies the controller's records into (stage id, star) pairs in their existing order, without
// filtering.
std::vector<std::pair<int, int>> CampaignModelNeeds::getStarList() {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : MainWorldSystem::instance().getStarList()) out.emplace_back(r.stageid(), r.star());
    return out;
}

void CampaignModelNeeds::openChest(const std::vector<msg::DropData>& drops, int style) {
    BagChestOpenPanel::open(drops, 0, style);
}

}  // namespace kh
