// The replies of the campaign: the cleared stages that open the campaign map,
// the stage lists (normal and elite campaigns, the hub's daily counts, every
// reached stage, chapter awards, the world campaign), bought attempts, the
// world-campaign commands, the seven goals of the first days and the war
// cards' auto-fight states of the red-dot tips.
//
// While a blueprint-source screen waits for the lists, they feed that screen
// and do not open the campaign.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/StageCountSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/models/MainStageOptData.h"
#include "app/ports/Fleet.h"
#include "platform/Places.h"
#include "app/ports/campaign/MAINWORLD_ENTER.h"
#include "app/ports/campaign/MAINWORLD_OPEN_CAMPAIGN.h"
#include "app/ports/campaign/MAINWORLD_UPDATE_STAGE.h"
#include "app/ports/fleet/PieceSources.h"
#include "app/protocol/BattleTypes.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ProgressRewardTables.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "world.pb.h"

namespace kh::replies {

namespace {


MainWorldSystem& campaign() { return MainWorldSystem::instance(); }

bool pieceFlag() {
    auto& fleet = ports::Fleet::get();
    return fleet.getPiecePanelIsOpen() || fleet.getPieceOutPanelIsOpen();
}

void onAllLastId(msg::DseAllLastID& pkg) {
    if (pieceFlag()) {
        campaign().initOverStageData(pkg);
        return;
    }
    dispatchGameEvent(EventDefines::MAINWORLD_ENTER{static_cast<const msg::DseAllLastID*>(&pkg)});
}

void onStageList(msg::DseStageList& pkg) {
    reply::endWait(reply::Wait::NoImage);
    const int type = pkg.type();
    if (type == 3) {
        GuardSystem::instance().SetActiveGameData(pkg);
        return;
    }
    if (type == 4) {
        MainStageOptData::instance().processALLData(pkg.stage());
        return;
    }
    if (type == MainWorldSystem::kWorldWireType) {
        campaign().setDataPkg(pkg);
        return;
    }
    if (type == 5 || type == 6) {
        campaign().DealChapterAward(pkg);
        return;
    }
    auto& fleet = ports::Fleet::get();
    if (pieceFlag() || fleet.pieceFromPanelOpen() || fleet.pieceOutComePanelOpen()) {
        campaign().initStageOver(pkg);
        if (type == MainWorldSystem::BATTLE_TYPE_SPECIAL)
            MainStageOptData::instance().processSpecialData(0, pkg.stage());
        places::open(ports::PieceSources{});
        return;
    }
    dispatchGameEvent(EventDefines::MAINWORLD_OPEN_CAMPAIGN{static_cast<const msg::DseStageList*>(&pkg)});
}

void onStageData(msg::DseStageData& pkg) {
    dispatchGameEvent(EventDefines::MAINWORLD_UPDATE_STAGE{static_cast<const msg::DseStageData*>(&pkg)});
}

void onResetStageCount(msg::DseResetStageCount& pkg) {
    StageCountSystem::instance().Result(pkg.res());
}

void onDayLimitFightData(msg::DseDayLimitFightData& pkg) {
    for (int id : pkg.daylimitfight()) LimitDataLib::setCompletedById(id);
    for (int id : pkg.daylimitfight_received()) LimitDataLib::setGottenById(id);
    LimitDataLib::checkAllGetten();
    if (LimitDataLib::getIsAsk()) {
        LimitDataLib::setIsAsk(false);
        LimitWarPanel::open();
    }
}

void onGetDayLimitFight(msg::DseGetDayLimitFight& pkg) {
    if (pkg.res() == 0) LimitWarPanel::getGiftSuccess();
    LimitDataLib::checkAllGetten();
}

void onWorldWar(msg::DseWorldWar& pkg) {
    reply::endWait(reply::Wait::NoImage);
    campaign().dealDseWorldWar(pkg);
}

}  // namespace

// The task lists' replies (BasicWatcherTasks.cpp).
void registerTasks(BasicWatcher& t);

void registerCampaign(BasicWatcher& t) {
    registerTasks(t);
    // A started battle of the world campaign counts against its stage's
    // attempts; one of the fleet raid is shown on the raid screen's return;
    // an arena or plunder fight forgets the stars of the last stage fought
    // (the campaign's own fights outside the stages forget them as they are
    // set up).
    t.on<msg::DseBattleStart>([](msg::DseBattleStart& pkg) {
        // Every fight the battle sets up (a result of 0 or below) counts.
        const bool arenaOrPlunder =
            pkg.type() == BattleTypes::BATTLE_TYPE_ARENA || pkg.type() == BattleTypes::BATTLE_TYPE_ROBBERY;
        if (arenaOrPlunder && pkg.result() <= 0) {
            // A world may play the contests' replies without the campaign map.
            if (auto* world = MainWorldSystem::find()) world->oldStar = 0;
        }
        if (pkg.result() != 0) return;
        if (pkg.type() == BattleTypes::BATTLE_TYPE_WORLD_CAMPAIGN && pkg.star() > 0)
            MainWorldSystem::instance().addFightTimes();
        if (pkg.type() == BattleTypes::BATTLE_TYPE_FLEET_RAID) {
            auto& f = FleetRaidSystem::instance();
            f.justFinishBattle = true;
            f.ifWinBattle = pkg.star() != 0;
        }
    });
    // The oil supply screen's results: an oil purchase and a claim of the centre's supply.
    t.on<msg::DseBuyOil>([](msg::DseBuyOil& pkg) { OilSupplyPanel::Wind_Words(pkg.res()); });
    t.on<msg::DseGetCenterGold>([](msg::DseGetCenterGold& pkg) { OilSupplyPanel::Supply_Wind_Words(pkg.result()); });
    t.on<msg::DseAllLastID>(onAllLastId);
    t.on<msg::DseStageList>(onStageList);
    t.on<msg::DseStageData>(onStageData);
    t.on<msg::DseResetStageCount>(onResetStageCount);
    t.on<msg::DseDayLimitFightData>(onDayLimitFightData);
    t.on<msg::DseGetDayLimitFight>(onGetDayLimitFight);
    t.on<msg::DseWorldWar>(onWorldWar);
    // The server's red-dot tips carry the war cards' auto-fight states; every
    // arrival sets them anew, as it does every mark.
    t.on<msg::DseActiveTips>([](msg::DseActiveTips& pkg) {
        ActiveGamePanel::SetAutoFlag(pkg.campbattleauto(), pkg.centercampbattleauto(), pkg.guildbattleauto(),
                                     pkg.guildbattleprepare());
    });
}

}  // namespace kh::replies
