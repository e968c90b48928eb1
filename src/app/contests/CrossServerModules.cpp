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
#include "app/base/replies/BasicWatcher.h"
#include "app/models/PlayerDataEvents.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalArenaTables.h"

namespace kh {

namespace {

// The cross-server guild battle: switched off, it keeps its data and answers its tests.
void addGlobalGuildBattle(ModuleSet& set) { set.add<GlobalGuildBattleSystem>(); }

// The cross-server arena's data is fetched once a run, with the first player
// data: from the arena's level (row 1 of its base table) it is asked for and
// its reply kept silently; below it, no fetch, and the first reply the player
// asks for opens the arena at once. Heard after the side modes' first asks,
// so the request goes out last, as the login-completion's last step.
void fetchTheArenaWithTheFirstPlayerData() {
    constexpr int kAfterTheSideModes = 1;
    listen<FirstPlayerDataTaken>(
        [](const FirstPlayerDataTaken& first) {
            auto* table = BasicWatcher::find();
            if (table != nullptr) {
                if (table->isFirstOpen) return;
                table->isFirstOpen = true;
            }
            const auto row = GlobalArenaBaseDataLib::getDataById(1);
            if (!row) return;
            if (first.level < row->reqLevel) {
                WorldBattleSystem::instance().firstOpen = true;
            } else if (auto* sender = SocketSender::find()) {
                sender->DceGlobalArenaData();
            }
        },
        kAfterTheSideModes);
}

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
    fetchTheArenaWithTheFirstPlayerData();
    addContestTickRows(ContestArea::CrossServer);
    addContestHomeEntries(ContestArea::CrossServer);
}

}  // namespace kh
