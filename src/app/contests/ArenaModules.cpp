#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"

#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/ContestsContract.h"
#include "app/contests/ContestsModelNeeds.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/ArenaSweepResultPanel.h"
#include "app/base/SceneKit.h"
#include "app/ports/campaign/FleetRaidRanksKept.h"
#include "app/ports/contests/ArenaOnNextData.h"
#include "app/ports/contests/CombatHubOverContests.h"
#include "app/ports/services/ArenaTicketPackUsed.h"
#include "app/ports/Contests.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/TutorialAnchors.h"
#include "platform/PlaceOpeners.h"

namespace kh {

// The arena, its daily attempts, the weekly tournament.
void addArenaModules(ModuleSet& set) {
    set.add<ArenaSystem>();
    // The home port's all-game ranking board's model calls.
    set.addContract<modelneeds::Contests, ContestsModelNeeds>();
    ports::addTutorialAnchor("ArenaPanel.getGuidestep", [] { return ArenaPanel::getGuidestep(); });
    set.add<BiwuSystem>();
    set.addContract<ports::Contests, ContestsContract>();
    // The combat-mode hub asked for: the arena's entry reply opens it, and on
    // the hub's own road so do the other contests' data replies. Those
    // contests come with the cross-server and championship adders, which the
    // client calls together with this one.
    places::add<ports::ArenaOnNextData>(
        [](const ports::ArenaOnNextData& p) { ArenaSystem::instance().markAdviserArena(p.shop); });
    places::add<ports::CombatHubOverContests>([](const ports::CombatHubOverContests& p) {
        ArenaSystem::instance().SetOpenArenaPanel(true);
        if (!p.everyContest) return;
        GlobalGuildBattleSystem::instance().setShowActiviPanel(true);
        GuildBattlePVPSystem::instance().setShowActiviPanel(true);
        DianFengTiaoZhanSystem::instance().setShowActiviPanel(true);
    });
    // An arena ticket pack used: the sweep result shows the tickets anew.
    listen<ports::ArenaTicketPackUsed>([](const ports::ArenaTicketPackUsed&) { ArenaSweepResultPanel::updateCount(); });
    // The fleet raid's ranking kept: an open all-game ranking board draws it again.
    listen<ports::FleetRaidRanksKept>([](const ports::FleetRaidRanksKept&) {
        if (AllGameRankPanel::getPanelIsOpen()) AllGameRankPanel::refresh();
    });
    addArenaBattleModes();
    addArenaHubRecords();
    addContestTickRows(ContestArea::Arena);
    addContestHomeEntries(ContestArea::Arena);
}

}  // namespace kh
