#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/ContestsContract.h"
#include "app/contests/DianFengTiaoZhanSystem.h"

namespace kh {

// The championship and the peak challenge.
void addChampionshipModules(ModuleSet& set) {
    set.add<AllServerZBSystem>();
    set.add<DianFengTiaoZhanSystem>();
    set.addContract<ports::Contests, ContestsContract>();
    addChampionshipBattleModes();
    addChampionshipHubRecords();
    addGuildTournamentModules(set);
    addContestTickRows(ContestArea::Championship);
}

}  // namespace kh
