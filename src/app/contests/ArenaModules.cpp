#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"

#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/ContestsContract.h"
#include "app/contests/ContestsModelNeeds.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/base/SceneKit.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

// The arena, its daily attempts, the weekly tournament.
void addArenaModules(ModuleSet& set) {
    set.add<ArenaSystem>();
    // The home port's all-game ranking board's model calls.
    set.addContract<modelneeds::Contests, ContestsModelNeeds>();
    ports::addTutorialAnchor("ArenaPanel.getGuidestep", [] { return ArenaPanel::getGuidestep(); });
    set.add<BiwuSystem>();
    set.addContract<ports::Contests, ContestsContract>();
    addArenaBattleModes();
    addArenaHubRecords();
    addContestTickRows(ContestArea::Arena);
    addContestHomeEntries(ContestArea::Arena);
}

}  // namespace kh
