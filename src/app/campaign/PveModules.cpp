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
    set.add<LeytebaySystem>();
    set.add<ChallengeShipSystem>();
    set.add<FleetRaidSystem>();
    set.add<OffshoreExerciseSystem>();
    set.add<OceanCruiseSystem>();
    set.add<FullAssaultSystem>();
    set.add<GoldIslandSystem>();
    set.add<DramaEncounterSystem>();
    addBoardModules(set);
    set.add<GuardSystem>();
    addPveHubRecords();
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
    if (GlobalSystem::exists())
        GlobalSystem::instance().hooks.scoutPlayer.bind([](std::string uid, int level) {
            if (auto* g = live<GuardSystem>()) g->scoutPlayer(uid, level);
        });
    bindBoardReplyPorts(r);
    bindPveScreenPorts();
}

}  // namespace kh

