#include "app/contests/ContestHubCards.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestsContract.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/ports/Contests.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/contests/CrossServerActivity.h"
#include "app/ports/contests/GlobalArenaWayBack.h"
#include "app/ports/contests/WorldBattleWhereLeft.h"
#include "app/ports/home/GlobalArenaLockedAtLogin.h"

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
    ports::addPlace<ports::CrossServerActivity>([](const ports::CrossServerActivity& p) { kfactivity::openActivity(p.id); });
    ports::addPlace<ports::GlobalArenaWayBack>([](const ports::GlobalArenaWayBack& p) {
        if (p.forgetReplay) GlobalAreanSystem::instance().chatbattle = false;
        if (p.reopen) backToGlobalArean(true);
    });
    // Below the global arena's level at login: the cross-server arena's next
    // data reply opens it.
    listen<ports::GlobalArenaLockedAtLogin>(
        [](const ports::GlobalArenaLockedAtLogin&) { WorldBattleSystem::instance().firstOpen = true; });
    addContestTickRows(ContestArea::CrossServer);
    addContestHomeEntries(ContestArea::CrossServer);
}

}  // namespace kh
