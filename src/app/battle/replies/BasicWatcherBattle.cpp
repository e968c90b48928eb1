// The replies of the battle flow: the start of a battle and its rounds (handed
// to the battle controller as events), sweeps, report replays, the report
// list, the friendly spar, shared battles and scouting.

#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/ChatOptData.h"
#include "app/models/PlaneOptData.h"
#include "battle.pb.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

using B = BattleSystem;


void onBattleStart(msg::DseBattleStart& pkg) {
    auto& p = replyPorts();
    reply::endWait(reply::Wait::Framed);
    if (pkg.result() == 0) {
        if (pkg.type() == B::BATTLE_TYPE_GUILD_BOSS) p.GuardGuildBossFightPanel.setBattleFlag(true);
        if (pkg.type() == B::BATTLE_TYPE_WORLD_CAMPAIGN && pkg.star() > 0) p.MainWorldSystem.addFightTimes();
        if (pkg.type() == B::BATTLE_TYPE_FLEET_RAID) {
            p.FleetRaidSystem.justFinishBattle = true;
            p.FleetRaidSystem.ifWinBattle = pkg.star() != 0;
        }
    }
    reply::endWait(reply::Wait::Framed);
    dispatchGameEvent(EventDefines::BATTLE_ENTER{static_cast<const msg::DseBattleStart*>(&pkg)});
    if (BattleResultSystem::exists()) {
        auto& r = BattleResultSystem::instance();
        r.ReSetInit();
        r.AtkInit(pkg.atktac());
    }
}

void onBattleInfo(msg::DseBattleInfo& pkg) {
    dispatchGameEvent(EventDefines::BATTLE_START{static_cast<const msg::DseBattleInfo*>(&pkg)});
    // The hit points the counted fleet keeps, round by round.
    if (BattleResultSystem::exists())
        for (const auto& round : pkg.info().roundlist()) BattleResultSystem::instance().FreshDataByRound(round.actionlist());
}

void onSweep(msg::DseBattleStartBySweep& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.battlelist_size() == 0) return;
    auto& p = replyPorts();
    switch (pkg.battlelist(0).type()) {
        case B::BATTLE_TYPE_MAIN_PVE: p.BattleSweepSystem.openSweepResultPanel(pkg); break;
        case B::BATTLE_TYPE_MAIN_SPECIAL: p.BattleSweepSystem.openSweepSpeResultPanel(pkg); break;
        case B::BATTLE_TYPE_ROBBERY:
            p.SweepScreens.OpenTenValueSet();
            p.SweepScreens.openRobbertyTenPanel(pkg);
            break;
        case B::BATTLE_TYPE_ARENA: p.SweepScreens.arenaSweepResult(pkg); break;
        case B::BATTLE_TYPE_WORLD_CAMPAIGN: p.MainWorldSystem.showSweepResult(pkg); break;
        case B::BATTLE_TYPE_OFFSHORE_EXERCISE: p.SweepScreens.bagTenOpen(pkg.battlelist(0).droplist()); break;
        case B::BATTLE_TYPE_PRESSURE:
            p.SweepScreens.pirateSweepClose();
            p.SweepScreens.pirateSweepResult(pkg);
            break;
        case B::BATTLE_TYPE_ANNIVERSARY_REVIEW: p.SweepScreens.anniversarySweepResult(pkg); break;
        case B::BATTLE_TYPE_RIRARU: p.SweepScreens.riraruSweepResult(pkg); break;
        default: break;
    }
}

void onReview(msg::DseBattleReview& pkg) {
    reply::endWait(reply::Wait::NoImage);
    auto& p = replyPorts();
    if (pkg.res() == 0 && pkg.has_info() && pkg.info().roundlist_size() > 0) {
        p.EmailSystem.setPkg(pkg);
        p.EmailSystem.StartEmailFight();
        p.EmailSystem.StartEmailFight_step2();
        return;
    }
    if (ChatOptData::exists()) ChatOptData::instance().chatbattle = false;
    reply::toast("panel_mail_txt_wind_4");
}

void onRecordNotify(msg::DseBattleRecordNotify& pkg) {
    reply::endWait(reply::Wait::NoImage);
    replyPorts().ZhanBaoSystem.setOpenFlagByindex(pkg.type(), true);
}

void onRecordList(msg::DseBattleRecordNotifyList& pkg) {
    reply::endWait(reply::Wait::NoImage);
    replyPorts().ZhanBaoSystem.setOpenList(pkg);
    replyPorts().ZhanBaoSystem.showXQPanel(pkg);
}

void onFightPlayer(msg::DseFightPlayer& pkg) {
    reply::endWait(reply::Wait::Framed);
    auto& f = replyPorts().FriendsSystem;
    const bool back = pkg.result() == 0 && f.ifQiecuoFromFriendsPanel;
    f.ifQiecuoFromFriendsPanel = false;
    f.ifQiecuoReturnFriendsPanel = back;
}

void onShare(msg::DseShareBattleInfo& pkg) {
    reply::endWait(reply::Wait::Framed);
    reply::toastCode("panel_qiecuo_fenxiang_sm_txt_", pkg.result());
}

void onScout(msg::DseScoutSoldier& pkg) {
    replyPorts().GuardSystem.setOtherDataList(pkg);
    if (PlaneOptData::exists()) PlaneOptData::instance().processOtherPlaneTeam(pkg.plane_team_list());
    replyPorts().GuardSystem.openMainWorldTop10Panel();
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
