// The replies of the battle flow: the start of a battle and its rounds (handed
// to the battle controller as events), sweeps, report replays, the report
// list, the friendly spar, shared battles and scouting.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/ports/BattleModes.h"
#include "app/ports/battle/BATTLE_ENTER.h"
#include "app/ports/battle/BATTLE_START.h"
#include "app/shell/managers/EventManager.h"
#include "battle.pb.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

using B = BattleSystem;


void onBattleStart(msg::DseBattleStart& pkg) {
    // The modes that count a started battle (the guild boss, the world
    // campaign's attempts, the fleet raid) listen to this reply themselves;
    // the frame is hidden before and after where they counted it.
    reply::endWait(reply::Wait::Framed);
    reply::endWait(reply::Wait::Framed);
    dispatchGameEvent(EventDefines::BATTLE_ENTER{static_cast<const msg::DseBattleStart*>(&pkg)});
    auto& r = BattleResultSystem::instance();
    r.ReSetInit();
    r.AtkInit(pkg.atktac());
}

void onBattleInfo(msg::DseBattleInfo& pkg) {
    dispatchGameEvent(EventDefines::BATTLE_START{static_cast<const msg::DseBattleInfo*>(&pkg)});
    // The hit points the counted fleet keeps, round by round.
    auto& r = BattleResultSystem::instance();
    for (const auto& round : pkg.info().roundlist()) r.FreshDataByRound(round.actionlist());
}

// A sweep's result is shown by the mode of its first battle's type.
void onSweep(msg::DseBattleStartBySweep& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.battlelist_size() == 0) return;
    if (const auto* mode = B::modeOf(pkg.battlelist(0).type()); mode != nullptr && mode->sweep) mode->sweep(pkg);
}

void onShare(msg::DseShareBattleInfo& pkg) {
    reply::endWait(reply::Wait::Framed);
    reply::toastCode("panel_qiecuo_fenxiang_sm_txt_", pkg.result());
}

}  // namespace

void registerBattle(BasicWatcher& t) {
    t.on<msg::DseBattleStart>(onBattleStart);
    t.on<msg::DseBattleInfo>(onBattleInfo);
    t.on<msg::DseBattleStartBySweep>(onSweep);
    t.on<msg::DseShareBattleInfo>(onShare);
}

}  // namespace kh::replies
