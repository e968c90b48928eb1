#include "app/campaign/PveModules.h"

#include "app/kit/GlobalSystem.h"

#include "app/campaign/CampaignContract.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/PveBoardModules.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/models/GuardOptData.h"
#include "app/models/ports/ModelPorts.h"
#include "app/ports/Pve.h"
#include "app/ports/Contests.h"
#include "app/ports/Services.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/PveScreenPorts.h"
#include "app/campaign/screens/PveHubCards.h"
#include "app/campaign/screens/ZonghengScreens.h"

namespace kh {

namespace {

template <class M>
M* live() {
    return M::exists() ? &M::instance() : nullptr;
}

}  // namespace

void addPveModules(ModuleSet& set) {
    set.addContract<ports::Campaign, CampaignContract>();
    set.add<DayMissionSystem>();
    set.add<DayMissionTiaoZhanSystem>();
    set.add<ChengJiuSystem>();
    set.add<ZonghengSystem>();
    if (FleetPorts::exists())
        FleetPorts::instance().ZonghengSystem.setFightShipData.bind([](const msg::DseGetTactic& pkg) {
            if (auto* z = live<ZonghengSystem>()) z->setFightShipData(pkg);
        });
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
    addPveHubRecords();
    // The guard counts the lines' attempts from the hub's stage list, and reads the bag for the oil item.
    guard.hooks.attemptsLeft.bind([](int line) { return GuardSystem::instance().getGuardRemainTimes(line); });
    if (ReplyPorts::exists())
        ReplyPorts::instance().ArenaSystem.SetActiveGameData.bind([](const msg::DseStageList& pkg) {
            if (GuardSystem::exists()) GuardSystem::instance().SetActiveGameData(pkg);
        });
    guard.hooks.itemCount.bind(pve::bagCount);
    guard.hooks.refreshHubCard.bind([] { replyPorts().ActiveGamePanel.createLite_Defence_update(); });
    // The guard model opens and refreshes the oil-field screens.
    if (ModelPorts::exists()) {
        auto& mp = ModelPorts::instance();
        mp.GuardOilFieldPanel.open.bind([] { GuardOilFieldPanel::open(); });
        mp.GuardOilFieldPanel.updateUI.bind([] { GuardOilFieldPanel::updateUI(); });
        mp.GuardOilFieldPanel.setDiffTime.bind([](long long remaining) { GuardOilFieldPanel::setDiffTime(remaining); });
        mp.GuardOilRankShowPanel.open.bind([] {
            if (!GuardOptData::exists() || !GuardSystem::exists()) return;
            if (const auto* rank = GuardOptData::instance().getGuardRank()) GuardSystem::instance().setOilRankList(*rank);
            GuardSystem::instance().openGuardOilRankShowPanel();
        });
    }
    addPveBattleModes();
    addPveTickRows();
    addPveHomeEntries();
}

void bindPvePorts() { bindBoardPorts(); }

void bindPveReplyPorts(ReplyPorts& r) {
    // The plot copy's replies (plot-copy family).
    using DE = DramaEncounterSystem;
    auto& plot = r.DramaEncounterSystem;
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
    r.DayMissionSystem.Open.bind([] { return live<DayMissionSystem>() && live<DayMissionSystem>()->Open; });
    r.DayMissionSystem.setOpen.bind([](bool v) {
        if (auto* m = live<DayMissionSystem>()) m->Open = v;
    });
    r.DayMissionPanel.MissionDataChange.bind([] { DayMissionPanel::MissionDataChange(); });
    r.DayMissionPanel.new_.bind([] { DayMissionPanel::open(); });
    r.DayMissionPanel.wind_word.bind([](const msg::DseGetTaskReward& pkg) { DayMissionPanel::wind_word(pkg); });
    r.ChengJiuSystem.setData.bind([](const msg::DseAchievementData& pkg) {
        if (auto* c = live<ChengJiuSystem>()) c->setData(pkg);
    });
    r.ChengJiuPanel.Refresh.bind([] { ChengJiuPanel::Refresh(); });
    r.DayMissionTiaoZhanSystem.setData.bind([](const msg::DseChallengeTaskData& pkg) {
        if (auto* t = live<DayMissionTiaoZhanSystem>()) t->setData(pkg);
    });
    r.DayMissionTiaoZhanSystem.accpettype.bind([] {
        auto* t = live<DayMissionTiaoZhanSystem>();
        return t ? t->accpettype : 0;
    });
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
    // Scouting another player's fleet: the arena's and the rankings' look
    // buttons (GlobalSystem::checkPlayerGuard) and the chat's player card.
    r.GuardSystem.setOtherDataList.bind([](const msg::DseScoutSoldier& pkg) {
        if (auto* g = live<GuardSystem>()) g->setOtherDataList(pkg);
    });
    r.GuardSystem.openMainWorldTop10Panel.bind([] {
        if (auto* g = live<GuardSystem>()) g->openMainWorldTop10Panel();
    });
    if (GlobalSystem::exists())
        GlobalSystem::instance().hooks.scoutPlayer.bind([](std::string uid, int level) {
            if (auto* g = live<GuardSystem>()) g->scoutPlayer(uid, level);
        });
    bindBoardReplyPorts(r);
    bindPveScreenPorts();
}

}  // namespace kh

