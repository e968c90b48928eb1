#include "app/contests/ContestHubCards.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestsContract.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/ports/Contests.h"

namespace kh {

namespace {

// The cross-server guild battle: switched off, it keeps its data and answers its tests.
void addGlobalGuildBattle(ModuleSet& set) { set.add<GlobalGuildBattleSystem>(); }

}  // namespace

// The cross-server activity list, the cross-server and global arenas, the rush-hour ladder, plunder.
void addCrossServerModules(ModuleSet& set) {
    set.add<GlobalAreanSystem>();
    set.add<WorldBattleSystem>();
    addGlobalGuildBattle(set);
    set.addContract<ports::Contests, ContestsContract>();
    addCrossServerBattleModes();
    addPlunderModules(set);
    addRushHourModules(set);
    addCrossServerHubRecords();
    ports::addPlace<ports::WorldBattleWhereLeft>([](const ports::WorldBattleWhereLeft&) { openWorldBattleWhereLeft(); });
    addContestTickRows(ContestArea::CrossServer);
    addContestHomeEntries(ContestArea::CrossServer);
}

}  // namespace kh
