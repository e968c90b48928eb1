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
#include "platform/PlaceOpeners.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/models/PlayerOptData.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalArenaTables.h"

namespace kh {

namespace {

// The cross-server guild battle: switched off, it keeps its data and answers its tests.
void addGlobalGuildBattle(ModuleSet& set) { set.add<GlobalGuildBattleSystem>(); }

// The cross-server arena's data is fetched once a run, with the first player
// data: from the arena's level (row 1 of its base table) it is asked for and
// its reply kept silently; below it, no fetch, and the first reply the player
// asks for opens the arena at once. Heard with the player model's change that
// ends the login-completion hub, after its every-arrival refreshes and before
// the screens redraw from it, so the request goes out last of the hub's.
void fetchTheArenaWithTheFirstPlayerData() {
    constexpr int kBeforeTheRedraws = -1;
    listen<EventDefines::EVENT_REFERSH_USERDATA>(
        [](const EventDefines::EVENT_REFERSH_USERDATA&) {
            auto* table = BasicWatcher::find();
            if (table == nullptr || table->isFirstOpen) return;
            table->isFirstOpen = true;
            const auto row = GlobalArenaBaseDataLib::getDataById(1);
            if (!row) return;
            if (PlayerOptData::instance().getLevel() < row->reqLevel) {
                WorldBattleSystem::instance().firstOpen = true;
            } else if (auto* sender = SocketSender::find()) {
                sender->DceGlobalArenaData();
            }
        },
        kBeforeTheRedraws);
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
    places::add<ports::WorldBattleWhereLeft>([](const ports::WorldBattleWhereLeft&) { openWorldBattleWhereLeft(); });
    places::add<ports::CrossServerActivity>([](const ports::CrossServerActivity& p) { kfactivity::openActivity(p.id); });
    places::add<ports::GlobalArenaWayBack>([](const ports::GlobalArenaWayBack& p) {
        if (p.forgetReplay) GlobalAreanSystem::instance().chatbattle = false;
        if (p.reopen) backToGlobalArean(true);
    });
    fetchTheArenaWithTheFirstPlayerData();
    addContestTickRows(ContestArea::CrossServer);
    addContestHomeEntries(ContestArea::CrossServer);
}

}  // namespace kh
