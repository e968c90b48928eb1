#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"

#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

// Plunder: its controller, its screens, its battle modes and hub records.
void addPlunderModules(ModuleSet& set) {
    set.add<PlunderSystem>();
    ports::addTutorialAnchor("PlunderFightPanel.getGuidestep", [] { return PlunderFightPanel::getGuidestep(); });
    addPlunderBattleModes();
    addPlunderHubRecords();
}

}  // namespace kh
