#include "app/fleet/FleetModelNeeds.h"

#include "app/fleet/MilitarySystem.h"
#include "app/fleet/screens/MedalPanel.h"

namespace kh {

void FleetModelNeeds::openMedal() { MedalPanel::open(); }
void FleetModelNeeds::medalAction() { MedalPanel::medalAction(); }
void FleetModelNeeds::decWindWord(int from, int to) { MedalPanel::decWindWord(from, to); }
void FleetModelNeeds::levelUpSoMuch() { MedalPanel::levelUpSoMuch(); }

// The rank red dot counts a reward that waits only once a record came.
std::optional<bool> FleetModelNeeds::getpkgdataHasReward() {
    auto& military = MilitarySystem::instance();
    if (!military.getpkgdata()) return std::nullopt;
    return military.getpkgdata()->hasreward();
}

void addFleetModelNeeds(ModuleSet& set) { set.addContract<modelneeds::Fleet, FleetModelNeeds>(); }

}  // namespace kh
