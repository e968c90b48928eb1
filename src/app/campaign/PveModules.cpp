/*
 * Puts the side modes' controllers into the module set and wires the events and places that reach
 * them. addPveModules does this in one pass: the channels and the contract, then the controllers,
 * then the hub records, battle modes, tick rows and home entries, with the event listeners last.
 * Listeners and the place opener are only registered here; they run later and look their
 * controller up through instance() at that moment. bindPvePorts and bindPveHooks are separate
 * steps that pass on to the board's and the screens' binders.
 */
#include "app/campaign/PveModules.h"

#include "app/kit/GlobalSystem.h"

#include "app/campaign/CampaignContract.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/CampaignModelNeeds.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/ports/campaign/ScoutedFleet.h"
#include "app/models/PlayerDataEvents.h"
#include "platform/PlaceOpeners.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/PveBoardModules.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/models/GuardOptData.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/FullAssaultTables.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/PveScreenPorts.h"
#include "app/campaign/screens/PveHubCards.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/requests/RequestEvents.h"

namespace kh {

namespace {

// The side modes' first data of the run, asked for once the first player
// data is taken: the full assault (from its open level), the ocean cruise's
// islands and achievements, the fleet raid's red dot (while it is open), the
// oil field (from 25), the plane stages (from their level). Each is its own
// listener, so a failing one leaves the others asked, in this order.
void askForTheFirstData() {
    using Taken = FirstPlayerDataTaken;
    listen<Taken>([](const Taken& t) {
        const auto row = FullLevelDataLib::getData();
        // A missing level row means no request. The level tested is the one the event carries, so
        // the player model is not read here.
        if (row && t.level >= row->openLevel) FullAssaultSystem::instance().requestRefresh();
    });
    listen<Taken>([](const Taken&) {
        auto& cruise = OceanCruiseSystem::instance();
        cruise.RequsetIslandData();
        cruise.RequestAchievement();
    });
    listen<Taken>([](const Taken&) {
        auto& raid = FleetRaidSystem::instance();
        if (raid.FleetRaidCanUse().first) raid.RequestFleetRaidRedPotData();
    });
    listen<Taken>([](const Taken& t) {
        if (t.level >= 25) GuardSystem::instance().RequestNormalData();
    });
    listen<Taken>([](const Taken& t) {
        // The gate is the controller's own enterLevel, so it moves with that value, unlike the
        // fixed 25 above.
        if (t.level >= LeytebaySystem::enterLevel) LeytebaySystem::instance().requestInfo();
    });
}

}  // namespace

void addPveModules(ModuleSet& set) {
    addCampaignChannels(set);
    set.addContract<modelneeds::Campaign, CampaignModelNeeds>();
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
    // Opening a ScoutedFleet place ends in the guard controller's scoutPlayer, so the opener needs
    // to know only the place's uid and level, not GuardSystem.
    places::add<ports::ScoutedFleet>(
        [](const ports::ScoutedFleet& s) { GuardSystem::instance().scoutPlayer(s.uid, s.level); });
    addPveHubRecords();
    addPveBattleModes();
    addPveTickRows();
    addPveHomeEntries();
    // No request goes out yet: this only registers the listeners. It has to run before
    // FirstPlayerDataTaken is dispatched, since an event sent earlier would find none of them.
    askForTheFirstData();
    listen<ArenaEntryAsked>([](const ArenaEntryAsked&) { OffshoreExerciseSystem::instance().RequestSilentData(); });
    // Only leaves a mark on the controller; this listener sends no request itself.
    listen<StageTowerSweepBoxAsked>([](const StageTowerSweepBoxAsked&) { ZonghengSystem::instance().isSDBuyBZ = true; });
    listen<GoldIslandRefreshAsked>([](const GoldIslandRefreshAsked&) { GuardGoldIslandPanel::setIsOpenActiveGame(true); });
}

void bindPvePorts() { bindBoardPorts(); }

void bindPveHooks() {
    bindPveScreenPorts();
}

}  // namespace kh

