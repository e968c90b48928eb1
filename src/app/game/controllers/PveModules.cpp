/*
 * Connects the side-mode and task-list controllers to the rest of the client, which reaches them
 * through ports instead of by type. One function creates the controllers and fills the hooks
 * through which the guard mode reaches other modules; the second publishes operations under text
 * names; the third gives the reply ports typed callbacks. Bindings to a controller look it up when
 * they are called, so they may be made before it exists, and a call without it does nothing or
 * gives an empty value. Bindings to static panel functions make no such check.
 */
#include "app/game/controllers/PveModules.h"

#include "app/game/controllers/ChallengeShipSystem.h"
#include "app/game/controllers/ChengJiuSystem.h"
#include "app/game/controllers/DayMissionSystem.h"
#include "app/game/controllers/DramaEncounterSystem.h"
#include "app/game/controllers/DayMissionTiaoZhanSystem.h"
#include "app/game/controllers/FleetRaidSystem.h"
#include "app/game/controllers/FullAssaultSystem.h"
#include "app/game/controllers/GoldIslandSystem.h"
#include "app/game/controllers/GuardSystem.h"
#include "app/game/controllers/OceanCruiseSystem.h"
#include "app/game/controllers/OffshoreExerciseSystem.h"
#include "app/game/controllers/LeytebaySystem.h"
#include "app/game/controllers/PveBoardModules.h"
#include "app/game/controllers/ZonghengSystem.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/game/models/GuardOptData.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/pve/ChengJiuPanel.h"
#include "app/ui/panel/pve/DayMissionPanel.h"
#include "app/ui/panel/pve/DayMissionTaskScreens.h"
#include "app/ui/panel/pve/GuardScreens.h"
#include "app/ui/panel/pve/OffshoreExerciseScreens.h"
#include "app/ui/panel/pve/PveScreenPorts.h"
#include "app/ui/panel/pve/ZonghengScreens.h"

namespace kh {

namespace {

// Looks the module up at the moment of the call. Bindings go through here instead of capturing a
// reference, which would dangle once the module is gone. Null means that the module does not
// exist, so test the result before using it.
template <class M>
M* live() {
    return M::exists() ? &M::instance() : nullptr;
}

// A port that runs an operation of module M (nothing without it) and answers 0.
template <class M, class F>
ScenePorts::Fn run(F f) {
    // The caller's arguments are dropped, so operations that need one are bound by hand further
    // down. The answer is 0 whether or not f ran, so it does not tell a caller that the module was
    // missing. f is captured by value because the port outlives this call.
    return [f](const ScenePorts::Args&) -> long long {
        if (auto* m = live<M>()) f(*m);
        return 0;
    };
}

// A port that answers a value of module M (0 without it).
template <class M, class F>
ScenePorts::Fn answer(F f) {
    return [f](const ScenePorts::Args&) -> long long {
        auto* m = live<M>();
        // The cast brings flags and counts to the one return type of a port: true becomes 1, a
        // count of 3 stays 3. A missing module reads the same as false or a count of 0.
        return m ? static_cast<long long>(f(*m)) : 0;
    };
}

}  // namespace

// add returns the new module. Only the guard's reference is kept, because its hooks are filled
// here as well; the other controllers added directly need no further step in this function.
void addPveModules(ModuleSet& set) {
    set.add<DayMissionSystem>();
    set.add<DayMissionTiaoZhanSystem>();
    set.add<ChengJiuSystem>();
    set.add<ZonghengSystem>();
    set.add<LeytebaySystem>();
    set.add<ChallengeShipSystem>();
    set.add<FleetRaidSystem>();
    set.add<OffshoreExerciseSystem>();
    set.add<OceanCruiseSystem>();
    set.add<FullAssaultSystem>();
    set.add<GoldIslandSystem>();
    set.add<DramaEncounterSystem>();
    addBoardModules(set);
    auto& guard = set.add<GuardSystem>();
    // The guard mode asks for its attempts through a named port, so neither it nor this code needs
    // the header of the module that answers. The result is narrowed to the int this hook returns.
    guard.hooks.attemptsLeft.bind([](int line) {
        return static_cast<int>(scenekit::port("ArenaSystem.getGuardRemainTimes", {line}, 2));
    });
    guard.hooks.itemCount.bind([](int item) { return static_cast<int>(scenekit::port("BagSystem.getItemCount", {item})); });
    guard.hooks.refreshHubCard.bind([] { scenekit::port("ActiveGamePanel.createLite_Defence_update"); });
    // The guard model opens and refreshes the oil-field screens.
    if (ModelPorts::exists()) {
        // The callbacks go into the ModelPorts that exists at this moment. Without one the step is
        // skipped and not made up for later here, so ModelPorts has to exist before the modules
        // are added if the guard model is to reach its screens.
        auto& mp = ModelPorts::instance();
        mp.GuardOilFieldPanel.open = [] { GuardOilFieldPanel::open(); };
        mp.GuardOilFieldPanel.updateUI = [] { GuardOilFieldPanel::updateUI(); };
        mp.GuardOilFieldPanel.setDiffTime = [](long long remaining) { GuardOilFieldPanel::setDiffTime(remaining); };
        mp.GuardOilRankShowPanel.open = [] {
            // Both modules are needed, one as the source of the ranking and one to show it; with
            // either missing the panel stays closed.
            if (!GuardOptData::exists() || !GuardSystem::exists()) return;
            // The ranking is handed over before the panel is opened, so that the panel can find
            // the new list. When there is no ranking (null), only the hand-over is skipped: the
            // panel still opens, with whatever list GuardSystem already holds.
            if (const auto* rank = GuardOptData::instance().getGuardRank()) GuardSystem::instance().setOilRankList(*rank);
            GuardSystem::instance().openGuardOilRankShowPanel();
        };
    }
}

// The text is the key callers use, so it has to match theirs letter for letter, odd spellings
// included. It need not match the member behind it: "OffshoreExerciseSystem.RequsetData" runs
// RequestSilentData. Use run for an operation and answer for a value; write the lambda out when
// the port takes an argument or calls a static function.
void bindPveScenePorts(ScenePorts& p) {
    using DM = DayMissionSystem;
    p.bind("DayMissionSystem.OpenPanel", run<DM>([](DM& m) { m.OpenPanel(); }));
    p.bind("DayMissionSystem.ReOpenPanel", run<DM>([](DM& m) { m.ReOpenPanel(); }));
    p.bind("DayMissionSystem.tick", run<DM>([](DM& m) { m.tick(); }));
    // CanUse is a field, read anew at each call, so the port follows later changes instead of
    // keeping the value from binding time.
    p.bind("DayMissionSystem.CanUse", answer<DM>([](DM& m) { return m.CanUse; }));
    p.bind("DayMissionSystem.IsOnMission", answer<DM>([](DM& m) { return m.IsOnMission(); }));
    p.bind("ChengJiuSystem.CanUse", answer<ChengJiuSystem>([](ChengJiuSystem& m) { return m.CanUse; }));
    p.bind("GuardSystem.ReEnterGuard", run<GuardSystem>([](GuardSystem& g) { g.ReEnterGuard(); }));
    p.bind("GuardSystem.ifShowRewardRedPot", answer<GuardSystem>([](GuardSystem& g) { return g.ifShowRewardRedPot(); }));
    // The true is fixed here; run passes on nothing that the caller supplies.
    p.bind("GuardSystem.openOilField", run<GuardSystem>([](GuardSystem& g) { g.enterOilField(true); }));
    // Pirate and transport lines share one operation, and the port name chooses the type. Callers
    // therefore need not know the GuardSystem constants.
    p.bind("GuardSystem.openPirateLines", run<GuardSystem>([](GuardSystem& g) { g.openLines(GuardSystem::PIRATE_TYPE); }));
    p.bind("GuardSystem.openTransportLines",
           run<GuardSystem>([](GuardSystem& g) { g.openLines(GuardSystem::TRAN_LINE_TYPE); }));
    p.bind("GuardSystem.LoginRequest", run<GuardSystem>([](GuardSystem& g) { g.LoginRequest(); }));
    // update is static on the panel, so there is no module to look up and run does not fit.
    p.bind("GuardOilFieldPanel.update", [](const ScenePorts::Args&) -> long long {
        GuardOilFieldPanel::update();
        return 0;
    });
    using LB = LeytebaySystem;
    p.bind("LeytebaySystem.enter", run<LB>([](LB& l) { l.enter(false); }));
    // The empty check has to come before a[0], which would read past the end of an empty list.
    // Without an argument or a module nothing is stored and the previous id stays. Values travel
    // as long long and are narrowed to int here.
    p.bind("LeytebaySystem.setLastBattleId", [](const ScenePorts::Args& a) -> long long {
        if (auto* l = live<LB>(); l && !a.empty()) l->lastBattleId = static_cast<int>(a[0]);
        return 0;
    });
    // As with the battle id, a call without an argument leaves the stored stage id alone rather
    // than setting it to 0.
    p.bind("LeytebaySystem.setShowAnimLastChapterStageId", [](const ScenePorts::Args& a) -> long long {
        if (auto* l = live<LB>(); l && !a.empty()) l->showAnimLastChapterStageId = static_cast<int>(a[0]);
        return 0;
    });
    p.bind("LeytebaySystem.onBattleReturn", run<LB>([](LB& l) { l.onBattleReturn(); }));
    p.bind("LeytebaySystem.closeStagePanel", run<LB>([](LB& l) { l.closeStagePanel(); }));
    p.bind("LeytebaySystem.closeMainPanel", run<LB>([](LB& l) { l.closeMainPanel(); }));
    p.bind("ChallengeShipSystem.SocketOpen", run<ChallengeShipSystem>([](ChallengeShipSystem& a) { a.SocketOpen(); }));
    p.bind("ChallengeShipSystem.socketRankList",
           run<ChallengeShipSystem>([](ChallengeShipSystem& a) { a.socketRankList(); }));
    using FR = FleetRaidSystem;
    p.bind("FleetRaidSystem.enter", run<FR>([](FR& f) { f.enter(); }));
    p.bind("FleetRaidSystem.attacktimes", answer<FR>([](FR& f) { return f.attacktimes; }));
    using OE = OffshoreExerciseSystem;
    p.bind("OffshoreExerciseSystem.enter", run<OE>([](OE& o) { o.enter(); }));
    // The arena entry's silent refresh of the hub's counts.
    p.bind("OffshoreExerciseSystem.RequsetData", run<OE>([](OE& o) { o.RequestSilentData(); }));
    p.bind("OffshoreExerciseSystem.ReqeustEnterBattle", run<OE>([](OE& o) { o.ReqeustEnterBattle(); }));
    p.bind("OffshoreExerciseSystem.EnterExercisePage", run<OE>([](OE& o) { o.EnterExercisePage(); }));
    p.bind("OffshoreExercisePanel.StartShipMoveAnim", [](const ScenePorts::Args&) -> long long {
        OffshoreExercisePanel::StartShipMoveAnim();
        return 0;
    });
    using OC = OceanCruiseSystem;
    p.bind("OceanCruiseSystem.enter", run<OC>([](OC& o) { o.enter(); }));
    p.bind("OceanCruiseSystem.tick", run<OC>([](OC& o) { o.tick(); }));
    // ifShowRedPot is a field on this controller but a method on FullAssaultSystem below, hence
    // the missing call brackets.
    p.bind("OceanCruiseSystem.ifShowRedPot", answer<OC>([](OC& o) { return o.ifShowRedPot; }));
    p.bind("OceanCruiseSystem.ifCanGetAchieveReward", answer<OC>([](OC& o) { return o.ifCanGetAchieveReward; }));
    p.bind("OceanCruiseSystem.RequestTwiceEnterBattle", run<OC>([](OC& o) { o.RequestTwiceEnterBattle(); }));
    p.bind("OceanCruiseSystem.OpenIsland", run<OC>([](OC& o) { o.OpenIsland(); }));
    // ShowError is static, so the call goes through even when the cruise controller does not
    // exist; only the argument is required.
    p.bind("OceanCruiseSystem.ShowError", [](const ScenePorts::Args& a) -> long long {
        if (!a.empty()) OceanCruiseSystem::ShowError(a[0]);
        return 0;
    });
    using FA = FullAssaultSystem;
    p.bind("FullAssaultSystem.OpenPanel", run<FA>([](FA& f) { f.OpenPanel(); }));
    p.bind("FullAssaultSystem.ifShowFullAssault", answer<FA>([](FA& f) { return f.ifShowFullAssault(); }));
    p.bind("FullAssaultSystem.ifShowRedPot", answer<FA>([](FA& f) { return f.ifShowRedPot(); }));
    p.bind("FullAssaultSystem.RequestNewDayRefresh", run<FA>([](FA& f) { f.RequestNewDayRefresh(); }));
    using GI = GoldIslandSystem;
    p.bind("GoldIslandSystem.enter", run<GI>([](GI& g) { g.enter(); }));
    p.bind("GoldIslandSystem.startBattle", run<GI>([](GI& g) { g.startBattle(); }));
    p.bind("GoldIslandSystem.havOtherBattle", answer<GI>([](GI& g) { return g.havOtherBattle(); }));
    p.bind("GoldIslandSystem.clearAll", run<GI>([](GI& g) { g.clearAll(); }));
    // 0 is also the answer without the module, so a caller cannot tell index 0 from a missing
    // controller by this port alone. The same holds for the island index.
    p.bind("GoldIslandSystem.getCurSeaIndex", answer<GI>([](GI& g) { return g.getCurSeaIndex(); }));
    p.bind("GoldIslandSystem.getCurIslandIndex", answer<GI>([](GI& g) { return g.getCurIslandIndex(); }));
    p.bind("DramaEncounterSystem.getCurPolt", answer<DramaEncounterSystem>([](DramaEncounterSystem& d) { return d.getCurPolt(); }));
    p.bind("DramaEncounterSystem.getBattleLostFlag",
           answer<DramaEncounterSystem>([](DramaEncounterSystem& d) { return d.battleLost; }));
    using ZH = ZonghengSystem;
    p.bind("ZonghengSystem.enter", run<ZH>([](ZH& z) { z.enter(); }));
    // No argument counts as false, and only an explicit non-zero value turns the mark on: {} and
    // {0} pass false, {1} passes true.
    p.bind("ZonghengSystem.setShowWin", [](const ScenePorts::Args& a) -> long long {
        if (auto* z = live<ZH>()) z->setShowWin(!a.empty() && a[0] != 0);
        return 0;
    });
    p.bind("GuardZonghengShopPanel.update", [](const ScenePorts::Args&) -> long long {
        GuardZonghengShopPanel::update();
        return 0;
    });
    // The request functions' marks: a tower box purchase from the sweep result.
    p.bind("ZonghengSystem.isSDBuyBZ", [](const ScenePorts::Args& a) -> long long {
        if (auto* z = live<ZH>()) z->isSDBuyBZ = a.empty() || a[0] != 0;
        return 0;
    });
    // The gold island's data-only open request (the home port's, the battle's).
    p.bind("GuardGoldIslandPanel.isOpenActiveGame", [](const ScenePorts::Args& a) -> long long {
        if (ReplyPorts::exists()) ReplyPorts::instance().GuardGoldIslandPanel.isOpenActiveGame = a.empty() || a[0] != 0;
        return 0;
    });
    // A second name for the same flag, with the same default. Change both together, or the result
    // would depend on which name a caller uses.
    p.bind("GuardGoldIslandPanel.setIsOpenActiveGame", [](const ScenePorts::Args& a) -> long long {
        if (ReplyPorts::exists()) ReplyPorts::instance().GuardGoldIslandPanel.isOpenActiveGame = a.empty() || a[0] != 0;
        return 0;
    });
    p.bind("DayMissionTiaoZhanSystem.CanUseFlag",
           answer<DayMissionTiaoZhanSystem>([](DayMissionTiaoZhanSystem& m) { return m.CanUseFlag; }));
    bindBoardScenePorts(p);
}

// Unlike the text-keyed scene ports, these are members with signatures of their own. A reply that
// arrives while its controller does not exist is dropped, not queued.
void bindPveReplyPorts(ReplyPorts& r) {
    // The plot copy's replies (plot-copy family).
    using DE = DramaEncounterSystem;
    auto& plot = r.DramaEncounterSystem;
    // nullopt covers two cases, no controller and no base row for the current plot. This lets the
    // caller tell a missing row from a row whose openPerDay is 0.
    plot.openPerDay.bind([]() -> std::optional<int> {
        auto* d = live<DE>();
        auto row = d ? d->getCurPoltBaseData() : nullptr;
        return row ? std::optional<int>(row->openPerDay) : std::nullopt;
    });
    plot.getCurPolt.bind([] { return live<DE>() ? live<DE>()->getCurPolt() : 0; });
    plot.initCurPoltSerData.bind([](const msg::DsePlotCopyWarData& pkg) {
        if (auto* d = live<DE>()) d->initCurPoltSerData(pkg);
    });
    plot.updateCurPoltSerData.bind([](const msg::DsePlotCopyWarRollStep& pkg) {
        if (auto* d = live<DE>()) d->updateCurPoltSerData(pkg);
    });
    // The controller takes a pointer here, unlike the gold island's operation of the same name. It
    // points at the caller's message, and this binding does nothing to extend that message's life
    // beyond the call.
    plot.setGoldBattleData.bind([](const msg::DsePlotCopyWarMove& pkg) {
        if (auto* d = live<DE>()) d->setGoldBattleData(&pkg);
    });
    plot.startBattle.bind([] {
        if (auto* d = live<DE>()) d->startBattle();
    });
    plot.showAlertBox.bind([](int type, int id, const msg::DropList& drops) {
        if (auto* d = live<DE>()) d->showAlertBox(type, id, drops);
    });
    r.GoldIslandSystem.setGoldBattleData.bind([](const msg::DseGoldIslandOccupy& pkg) {
        if (auto* g = live<GoldIslandSystem>()) g->setGoldBattleData(pkg);
    });
    r.GoldIslandSystem.startBattle.bind([] {
        if (auto* g = live<GoldIslandSystem>()) g->startBattle();
    });
    r.FullAssaultSystem.DealData.bind([](const msg::DseFullAssaultOp& pkg) {
        if (auto* f = live<FullAssaultSystem>()) f->DealData(pkg);
    });
    r.FullAssaultSystem.requestRefresh.bind([] {
        if (auto* f = live<FullAssaultSystem>()) f->requestRefresh();
    });
    // The parameter is the protobuf base class, so one port can carry replies of different message
    // types; kind is passed on unchanged beside it.
    r.OceanCruiseSystem.DealData.bind([](const google::protobuf::Message& pkg, int kind) {
        if (auto* o = live<OceanCruiseSystem>()) o->DealData(pkg, kind);
    });
    r.OceanCruiseSystem.RequsetIslandData.bind([] {
        if (auto* o = live<OceanCruiseSystem>()) o->RequsetIslandData();
    });
    r.OceanCruiseSystem.RequestAchievement.bind([] {
        if (auto* o = live<OceanCruiseSystem>()) o->RequestAchievement();
    });
    // The stage tower's shop replies (seiko family).
    r.SeikoScreens.setShopData.bind([](const msg::DseSeikoShopData& pkg) {
        if (auto* z = live<ZonghengSystem>()) z->setShopData(pkg);
    });
    r.SeikoScreens.showZonghengShop.bind([](const msg::DseSeikoShopData& pkg) {
        if (auto* z = live<ZonghengSystem>()) z->showZonghengShop(pkg);
    });
    r.OffshoreExerciseSystem.DealData.bind([](const msg::DseAlloyTowerOpt& pkg) {
        if (auto* o = live<OffshoreExerciseSystem>()) o->DealData(pkg);
    });
    // FleetRaidCanUse returns a pair, of which only the first part is the answer here. Without the
    // module the && stops early and gives false.
    r.FleetRaidSystem.FleetRaidCanUse.bind([] { return live<FleetRaidSystem>() && live<FleetRaidSystem>()->FleetRaidCanUse().first; });
    r.FleetRaidSystem.RequestFleetRaidRedPotData.bind([] {
        if (auto* f = live<FleetRaidSystem>()) f->RequestFleetRaidRedPotData();
    });
    r.FleetRaidSystem.DealData.bind([](const msg::DseFleetRaidOpt& pkg) {
        if (auto* f = live<FleetRaidSystem>()) f->DealData(pkg);
    });
    // The task and achievement replies (progress family).
    r.DayMissionSystem.setData.bind([](const msg::DseTaskRewardData& pkg) {
        if (auto* m = live<DayMissionSystem>()) m->setData(pkg.tasks());
    });
    r.DayMissionSystem.setJifenListData.bind([](const msg::DseTaskRewardData& pkg) {
        if (auto* m = live<DayMissionSystem>()) m->setJifenListData(pkg.hasgetscoregiftlist());
    });
    r.DayMissionSystem.setscoreData.bind([](const msg::DseTaskRewardData& pkg) {
        if (auto* m = live<DayMissionSystem>()) m->setscoreData(pkg.totalscore());
    });
    // Reads the field that setOpen writes. Without the module this gives false and a write is
    // lost.
    r.DayMissionSystem.Open.bind([] { return live<DayMissionSystem>() && live<DayMissionSystem>()->Open; });
    r.DayMissionSystem.setOpen.bind([](bool v) {
        if (auto* m = live<DayMissionSystem>()) m->Open = v;
    });
    r.DayMissionPanel.MissionDataChange.bind([] { DayMissionPanel::MissionDataChange(); });
    // The underscore is needed because new is a C++ keyword; the port opens the panel through
    // open().
    r.DayMissionPanel.new_.bind([] { DayMissionPanel::open(); });
    r.DayMissionPanel.wind_word.bind([](const msg::DseGetTaskReward& pkg) { DayMissionPanel::wind_word(pkg); });
    r.ChengJiuSystem.setData.bind([](const msg::DseAchievementData& pkg) {
        if (auto* c = live<ChengJiuSystem>()) c->setData(pkg);
    });
    r.ChengJiuPanel.Refresh.bind([] { ChengJiuPanel::Refresh(); });
    r.DayMissionTiaoZhanSystem.setData.bind([](const msg::DseChallengeTaskData& pkg) {
        if (auto* t = live<DayMissionTiaoZhanSystem>()) t->setData(pkg);
    });
    // 0 stands in for the type when the module is missing.
    r.DayMissionTiaoZhanSystem.accpettype.bind([] {
        auto* t = live<DayMissionTiaoZhanSystem>();
        return t ? t->accpettype : 0;
    });
    // These go straight to static panel functions, so no controller has to exist. acceptClose
    // closes its panel, while the others refresh theirs.
    auto& screens = r.DayMissionScreens;
    screens.acceptClose.bind([] { DayMissionAcceptPanel::close(); });
    screens.zhgzlRefresh.bind([] { DayMissionZHGZLPanel::refreshPanel(); });
    screens.zysjRefresh.bind([] { DayMissionZYSJPanel::Refresh(); });
    screens.gjzbRefresh.bind([] { DayMissionGJZBPanel::Refresh(); });
    screens.jjzxRefresh.bind([] { DayMissionJJZXPanel::Refresh(); });
    screens.tiaozhanRefresh.bind([] { DayMissionTiaoZhanPanel::Refresh(); });
    r.ChallengeShipSystem.setData.bind([](const msg::DseArmadaData& pkg) {
        if (auto* a = live<ChallengeShipSystem>()) a->setData(pkg);
    });
    r.LeytebaySystem.SetPkgData.bind([](const msg::DseAirPlaneStageOpt& pkg) {
        if (auto* l = live<LeytebaySystem>()) l->SetPkgData(pkg);
    });
    r.LeytebaySystem.requestInfo.bind([] {
        if (auto* l = live<LeytebaySystem>()) l->requestInfo();
    });
    r.GuardSystem.RequestNormalData.bind([] {
        if (auto* g = live<GuardSystem>()) g->RequestNormalData();
    });
    bindBoardReplyPorts(r);
    bindPveScreenPorts();
}

}  // namespace kh

