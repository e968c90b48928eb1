#pragma once
// The fleet's side of what the models ask of it (models/needs/FleetNeeds.h):
// the medal screen (the science centre's medal tab) and the military rank's
// last info reply. Without the rank controller in the set (a teardown, a
// restart) no reply has come.

#include "app/models/needs/FleetNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class FleetModelNeeds final : public Module<FleetModelNeeds>, public modelneeds::Fleet {
public:
    void openMedal() override;
    void medalAction() override;
    void decWindWord(int from, int to) override;
    void levelUpSoMuch() override;
    std::optional<bool> getpkgdataHasReward() override;
};

// Binds the models' calls of the fleet (FleetModelNeeds) in the set.
void addFleetModelNeeds(ModuleSet& set);

}  // namespace kh
