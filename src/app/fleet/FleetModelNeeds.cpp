#include "app/fleet/FleetModelNeeds.h"

#include "app/fleet/MilitarySystem.h"
#include "app/fleet/screens/ScienceCenterPanel.h"

namespace kh {

// The medal screen is the science centre's medal tab.
void FleetModelNeeds::openMedal() { ScienceCenterPanel::openMedal(); }
void FleetModelNeeds::medalAction() { ScienceCenterPanel::medalAction(); }
void FleetModelNeeds::decWindWord(int from, int to) { ScienceCenterPanel::decWindWord(from, to); }
void FleetModelNeeds::levelUpSoMuch() { ScienceCenterPanel::levelUpSoMuch(); }

// The rank red dot counts a reward that waits only once a record came.
std::optional<bool> FleetModelNeeds::getpkgdataHasReward() {
    auto& military = MilitarySystem::instance();
    if (!military.getpkgdata()) return std::nullopt;
    return military.getpkgdata()->hasreward();
}

void addFleetModelNeeds(ModuleSet& set) { set.addContract<modelneeds::Fleet, FleetModelNeeds>(); }

}  // namespace kh
