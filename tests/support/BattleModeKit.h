#pragma once
// The battle modes in tests: every feature's records, registered as their
// adders register them (the records only: the features' own modules are not
// added, but for the campaign's controllers, which its modes require, and the
// contests' and the map wars' controllers the hooks read), for the worlds that
// assemble the battle's modules by hand; and a host for running a mode's way
// back or fight again without the battle.

#include "app/battle/BattleModules.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/PveModules.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/events/EventModules.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/PortModels.h"
#include "app/services/ServicesModules.h"
#include "app/ports/BattleHost.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace kh::test {

// The campaign's controllers its modes call, as its adders add them.
inline void addCampaignModeControllers(ModuleSet& set) {
    set.add<CampaignMapData>();
    set.add<BattleSweepSystem>();
    set.add<MainWorldSystem>();
    set.add<UnlockSystem>();
    set.add<GuardSystem>();
    set.add<ChallengeShipSystem>();
    set.add<ZonghengSystem>();
    set.add<GoldIslandSystem>();
    set.add<DramaEncounterSystem>();
    set.add<OffshoreExerciseSystem>();
    set.add<OceanCruiseSystem>();
    set.add<FleetRaidSystem>();
    set.add<LeytebaySystem>();
}

// The contests' and the map wars' controllers that their modes' hooks read
// (a chain's clearing runs after every battle), for the worlds that leave
// those features out; the client always has them.
inline void addBattleModeControllers(ModuleSet& set) {
    set.add<ArenaSystem>();
    set.add<BiwuSystem>();
    set.add<GlobalAreanSystem>();
    set.add<WorldBattleSystem>();
    set.add<GlobalGuildBattleSystem>();
    set.add<PlunderSystem>();
    set.add<RushHourSystem>();
    set.add<AllServerZBSystem>();
    set.add<DianFengTiaoZhanSystem>();
    set.add<GuildBattlePVPSystem>();
    set.add<CampBattlePortOptData>();
    set.add<GlobalCampBattlePortOptData>();
    set.add<GuildBattlePortOptData>();
    set.add<CampBattleSystem>();
    set.add<GlobalCampBattleSystem>();
    set.add<GuildBattleSystem>();
    set.add<AtlanticeBattleSystem>();
}

inline void addEveryBattleMode() {
    if (auto* set = ModuleSet::current()) addBattleModeControllers(*set);
    addBattleModes();
    addCampaignBattleModes();
    addPveBattleModes();
    addArenaBattleModes();
    addPlunderBattleModes();
    addCrossServerBattleModes();
    addRushHourBattleModes();
    addChampionshipBattleModes();
    addGuildTournamentBattleModes();
    addCampWarBattleModes();
    addOceanWarBattleModes();
    addMailBattleModes();
    addSocialBattleModes();
    addGuildBattleModes();
    addEventBoardBattleModes();
    addEventCardBattleModes();
}

// The battle as a mode's hooks see it: home() runs its `after` at once.
struct TestBattleHost : ports::BattleHost {
    void home(std::function<void()> after) override {
        ++homes;
        if (after) after();
    }
    void sceneSwitch() override { ++sceneSwitches; }
    bool leavesWithCallback() const override { return withCallback; }
    std::optional<int> currentStage() const override { return stage; }
    std::optional<int> currentSpecialStage() const override { return specialStage; }
    void setCurrentStage(int s) override { stage = s; }
    void setNextStage(bool next) override { nextStage = next; }

    int homes = 0, sceneSwitches = 0;
    bool withCallback = false, nextStage = false;
    std::optional<int> stage, specialStage;
};

// The way back of the battles of `type`, as the mode that owns it registered
// it (BattleModeKit.cpp: a change to the modes' records recompiles it, not
// every test that runs a way back).
void takeWayBack(int type, ports::BattleHost& host);

}  // namespace kh::test
