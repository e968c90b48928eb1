// The replies of the guild's activities: the guild boss (enter, open,
// ranking, kill notice), the coffers and the salary, the dinner and the dice
// with its ranking, the transport and its robberies, and the two catalogue
// activities run through the guild (the donation reward and the guild packs). Each keeps its state in its controller (a failed reply
// keeps the previous state), opens or refreshes the activity screens and
// turns codes into toasts.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/SceneKit.h"
#include "app/shell/core/Alerts.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildContestTables.h"
#include "app/models/GuildOptData.h"
#include "app/ports/services/GuildRobberyRefused.h"
#include "app/ports/services/GuildTransportKept.h"
#include "app/ports/MapWars.h"
#include "app/protocol/BattleTypes.h"
#include "app/shell/managers/EventManager.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/GuildActivitySystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildBossScreens.h"
#include "battle.pb.h"
#include "social.pb.h"

namespace kh::replies {

namespace {

using reply::toast;
using reply::Wait;
using reply::WaitCloser;

void onBossEnter(msg::DseGuildBossEnter& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& boss = GuardGuildBossSystem::instance();
    if (!boss.enter(pkg)) {
        boss.mainPanel.take();
        return reply::toastCode("panel_guard_guild_boss_show_txt_", pkg.res());
    }
    GuardGuildBossFightPanel::refreshPanel();
    if (!boss.mainPanel.take()) return;
    if (boss.bossId == 0) GuardGuildBossPanel::new_();
    else GuardGuildBossFightPanel::new_();
}

void onBossOpen(msg::DseGuildBossOpen& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() != 0) return reply::toastCode("panel_guard_guild_boss_show_txt_", pkg.res());
    GuardGuildBossPanel::closeCurPanel();
    GuardGuildBossSystem::instance().opened(pkg);
    GuardGuildBossFightPanel::refreshPanel();
    GuardGuildBossFightPanel::new_();
}

void onBossRank(msg::DseGuildBossRank& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& boss = GuardGuildBossSystem::instance();
    const bool asked = boss.ranking(pkg);
    GuardGuildBossFightPanel::refreshPanel();
    if (!asked) return;
    if (pkg.ranklist().list_size() > 0) GuardGuildBossRankPanel::new_();
    else toast("panel_guard_guild_boss_21");
}

void onCoffers(msg::DseGuildCoffersData& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* g = GuildOptData::find()) g->SetGuildJinKuData(pkg);
    if (GuildNewJinkuPanel::IsOpen()) GuildNewJinkuPanel::refresh();
    else GuildNewJinkuPanel::new_();
}

void onCoffersDonate(msg::DseGuildCoffersDonate& pkg) {
    WaitCloser wait(Wait::NoImage);
    switch (pkg.result()) {
        case 0: toast("GuildNewPanel_jinku_wind_4"); break;
        case 1: toast("GuildNewPanel_jinku_wind_5"); break;
        case 2: toast("GuildNewPanel_jinku_wind_6"); break;
        case 3: toast("GuildNewPanel_jinku_wind_2"); break;
        default: break;
    }
}

void onSalary(msg::DseGuildSalary& pkg) {
    WaitCloser wait(Wait::NoImage);
    switch (pkg.result()) {
        case 0:
            if (!GuildNewJinkuPanel::IsOpen()) return;
            if (auto* g = GuildOptData::find(); g && g->GetGuildJinKuData()) g->GetGuildJinKuData()->set_getsalary(true);
            GuildNewJinkuPanel::refresh();
            toast("GuildNewPanel_jinku_wind_3");
            break;
        case 1: toast("GuildNewPanel_jinku_wind_1"); break;
        case 2: toast("GuildNewPanel_jinku_wind_2"); break;
        default: break;
    }
}

void onDinnerOpen(msg::DseGuildDinnerOpen& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& a = GuildActivitySystem::instance();
    // The server's dinner state as it stands, whatever its code.
    a.YanHuiData.keep(pkg);
    GuildNewHouqinPanel::refresh();
    // Only the state asked for the dinner screen (2) opens and redraws it.
    if (pkg.ifsendaward() != 2) return;
    GuildNewYanHuiPanel::new_();
    GuildNewYanHuiPanel::refresh();
    if (pkg.ifaward() == 0 || !GuildNewYanHuiPanel::IsOpen()) return;
    // The reward takes the place of whatever dialog was open.
    Alerts::instance().closeDialog();
    AlertGuildNewYanHuiPanel::new_(pkg.ifaward());
}

void onDinner(msg::DseGuildDinner& pkg) {
    WaitCloser wait(Wait::NoImage);
    GuildNewYanHuiPanel::refresh();
    switch (pkg.res()) {
        case 0: break;
        case 1:
        case 2: toast("GuildNewPanel_yanhui_wind_4"); break;
        case 3: toast("GuildNewPanel_yanhui_wind_3"); break;
        case 4: toast("GuildNewPanel_yanhui_wind_2"); break;
        case 5: toast("GuildNewPanel_yanhui_wind_6"); break;
        case 6: toast("GuildNewPanel_yanhui_wind_7"); break;
        case 7: toast("GuildNewPanel_yanhui_wind_8"); break;
        default: toast("GuildNewPanel_yanhui_wind_5"); break;
    }
    // A laid dinner or a joined one: the state again, for the dinner screen
    // (open already, it redraws; a reward the server has for the player shows).
    if (pkg.res() == 0) scenekit::send([](SocketSender& s) { s.DceGuildDinnerOpen(2); });
}

void onRoller(msg::DseGuildRoller& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& a = GuildActivitySystem::instance();
    // The server's dice state as it stands, whatever its code.
    a.ShaiZiData.keep(pkg);
    GuildNewHouqinPanel::refresh();
    GuildNewShaiZiPanel::refresh();
    switch (pkg.res()) {
        case 0:
            if (pkg.eventtype() == 1 && a.ShaiZiPanelOpen.take()) GuildNewShaiZiPanel::new_();
            if (pkg.eventtype() == 2) GuildNewShaiZiPanel::ShowTeXiao();
            return;
        case 1: toast("GuildNewPanel_shaizi_wind_4"); break;
        case 2: {
            const auto row = guildDiceBaseDataLib::getDataById(1);
            toast("GuildNewPanel_shaizi_wind_1", {static_cast<long long>(row ? row->guildLevelLimit : 0)});
            break;
        }
        default: toast("GuildNewPanel_shaizi_wind_3"); break;
    }
    // A refused opening leaves the dice screen asked for: the next accepted state opens it.
}

void onTransformation(msg::DseGuildTransformation& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& t = GuildTransportSystem::instance();
    t.SetPkgData(pkg);
    // The port's screens (the map wars') open, close or redraw from what was kept.
    ports::GuildTransportKept kept{.cmd = pkg.cmd(), .res = pkg.res()};
    if (pkg.res() != 0) {
        dispatchGameEvent(kept);
        if (pkg.res() >= 1 && pkg.res() <= 21) reply::toastCode("GuildNewPortPanel_error_wind_", pkg.res());
        return;
    }
    kept.screenAsked = t.OPenPanel.take();
    kept.popMessage = t.popmsg;
    if (pkg.cmd() == 4) t.isShowArrow = true;
    dispatchGameEvent(kept);
    switch (pkg.cmd()) {
        case 1: toast("GuildNewPortZuDuiPanel_wind_1"); break;
        case 2:
        case 3: toast("GuildNewPortPanel_wind_8"); break;
        case 4: toast("GuildNewPortPanel_wind_1"); break;
        default: break;
    }
}

void onTransformRobbery(msg::DseGuildTransformRobbery& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& p = ports::MapWars::get();
    if (pkg.res() != 0) {
        dispatchGameEvent(ports::GuildRobberyRefused{});
        switch (pkg.res()) {
            case 1: case 3: case 4: case 6: case 20: case 21:
                reply::toastCode("GuildNewPortPanel_error_wind_", pkg.res());
                break;
            default: break;
        }
        return;
    }
    auto& t = GuildTransportSystem::instance();
    t.setBattleData(pkg);
    // The robbery is fought from the transport's detail or from its records.
    if (p.isPortIntroductionOpen() || p.isPortReportsOpen()) t.startBattle();
}

}  // namespace

void registerGuildActivity(BasicWatcher& t) {
    // A started guild boss battle: its screen knows a fight is on.
    t.on<msg::DseBattleStart>([](msg::DseBattleStart& pkg) {
        if (pkg.result() == 0 && pkg.type() == BattleTypes::BATTLE_TYPE_GUILD_BOSS) GuardGuildBossFightPanel::setBattleFlag(true);
    });
    t.on<msg::DseGuildBossEnter>(onBossEnter);
    t.on<msg::DseGuildBossOpen>(onBossOpen);
    t.on<msg::DseGuildBossRank>(onBossRank);
    t.on<msg::DseGuildBossKilledInfo>([](msg::DseGuildBossKilledInfo& pkg) {
        WaitCloser wait(Wait::Framed);
        GuardGuildBossFightPanel::killBoss(pkg);
    });
    t.on<msg::DseGuildCoffersData>(onCoffers);
    t.on<msg::DseGuildCoffersDonate>(onCoffersDonate);
    t.on<msg::DseGuildSalary>(onSalary);
    t.on<msg::DseGuildDinnerOpen>(onDinnerOpen);
    t.on<msg::DseGuildDinner>(onDinner);
    t.on<msg::DseGuildRoller>(onRoller);
    t.on<msg::DseGuildTransformation>(onTransformation);
    t.on<msg::DseGuildTransformRobbery>(onTransformRobbery);
    t.on<msg::DseGuildRollerRank>([](msg::DseGuildRollerRank& pkg) {
        GuildActivitySystem::instance().ShaiZiDataRank.keep(pkg);
        GuildNewShaiZiPanel::refresh();
    });
}

}  // namespace kh::replies
