// The replies of the battle flow: the start of a battle and its rounds (handed
// to the battle controller as events), sweeps, report replays, the report
// list, the friendly spar, shared battles and scouting.

#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/Contests.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/ChatOptData.h"
#include "app/models/PlaneOptData.h"
#include "app/ports/BattleModes.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/ChatOptData.h"
#include "app/models/PlaneOptData.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "app/ports/Campaign.h"
#include "app/ports/Services.h"

namespace kh::replies {

namespace {

using B = BattleSystem;


void onBattleStart(msg::DseBattleStart& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.result() == 0) {
        if (pkg.type() == B::BATTLE_TYPE_GUILD_BOSS) ports::Services::get().setBattleFlag(true);
        if (pkg.type() == B::BATTLE_TYPE_WORLD_CAMPAIGN && pkg.star() > 0) ports::Campaign::get().addFightTimes();
        if (pkg.type() == B::BATTLE_TYPE_FLEET_RAID) ports::Campaign::get().fleetRaidBattleStarted(pkg.star() != 0);
    }
    reply::endWait(reply::Wait::Framed);
    dispatchGameEvent(EventDefines::BATTLE_ENTER{static_cast<const msg::DseBattleStart*>(&pkg)});
    if (auto* r = BattleResultSystem::find()) {
        r->ReSetInit();
        r->AtkInit(pkg.atktac());
    }
}

void onBattleInfo(msg::DseBattleInfo& pkg) {
    dispatchGameEvent(EventDefines::BATTLE_START{static_cast<const msg::DseBattleInfo*>(&pkg)});
    // The hit points the counted fleet keeps, round by round.
    if (auto* r = BattleResultSystem::find())
        for (const auto& round : pkg.info().roundlist()) r->FreshDataByRound(round.actionlist());
}

// A sweep's result is shown by the mode of its first battle's type.
void onSweep(msg::DseBattleStartBySweep& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.battlelist_size() == 0) return;
    if (const auto* mode = B::modeOf(pkg.battlelist(0).type()); mode != nullptr && mode->sweep) mode->sweep(pkg);
}

void onReview(msg::DseBattleReview& pkg) {
    reply::endWait(reply::Wait::NoImage);
    if (pkg.res() == 0 && pkg.has_info() && pkg.info().roundlist_size() > 0) {
        auto& mail = ports::Services::get();
        mail.setPkg(pkg);
        mail.StartEmailFight();
        mail.StartEmailFight_step2();
        return;
    }
    ChatOptData::instance().chatbattle = false;
    reply::toast("panel_mail_txt_wind_4");
}

void onRecordNotify(msg::DseBattleRecordNotify& pkg) {
    reply::endWait(reply::Wait::NoImage);
    ports::Services::get().setOpenFlagByindex(pkg.type(), true);
}

void onRecordList(msg::DseBattleRecordNotifyList& pkg) {
    reply::endWait(reply::Wait::NoImage);
    ports::Services::get().setOpenFlagByindexList(pkg);
    ports::Services::get().showXQPanel(pkg);
}

void onFightPlayer(msg::DseFightPlayer& pkg) {
    reply::endWait(reply::Wait::Framed);
    ports::Services::get().FightPlayerResult(pkg.result());
}

void onShare(msg::DseShareBattleInfo& pkg) {
    reply::endWait(reply::Wait::Framed);
    reply::toastCode("panel_qiecuo_fenxiang_sm_txt_", pkg.result());
}

void onScout(msg::DseScoutSoldier& pkg) {
    ports::Campaign::get().setOtherDataList(pkg);
    PlaneOptData::instance().processOtherPlaneTeam(pkg.plane_team_list());
    ports::Campaign::get().openMainWorldTop10Panel();
    reply::endWait(reply::Wait::Framed);
}

}  // namespace

void registerBattle(BasicWatcher& t) {
    t.on<msg::DseBattleStart>(onBattleStart);
    t.on<msg::DseBattleInfo>(onBattleInfo);
    t.on<msg::DseBattleStartBySweep>(onSweep);
    t.on<msg::DseBattleReview>(onReview);
    t.on<msg::DseBattleRecordNotify>(onRecordNotify);
    t.on<msg::DseBattleRecordNotifyList>(onRecordList);
    t.on<msg::DseFightPlayer>(onFightPlayer);
    t.on<msg::DseShareBattleInfo>(onShare);
    t.on<msg::DseScoutSoldier>(onScout);
}

}  // namespace kh::replies
