#pragma once
// The battle modes in tests: every feature's records, registered as their
// adders register them (the records only: the features' own modules are not
// added), for the worlds that assemble the battle's modules by hand; and a
// host for running a mode's way back or fight again without the battle.

#include "app/battle/BattleModules.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/PveModules.h"
#include "app/contests/ContestModules.h"
#include "app/events/EventModules.h"
#include "app/mapwars/MapWarModules.h"
#include "app/services/ServicesModules.h"
#include "app/ports/BattleModes.h"
#include "app/ports/Records.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace kh::test {

inline void addEveryBattleMode() {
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

// The way back of the battles of `type`, as the mode that owns it registered it.
inline void takeWayBack(int type, ports::BattleHost& host) {
    const auto* mode = ports::records<ports::BattleMode>().find(type);
    ASSERT_TRUE(mode && mode->wayBack) << "no way back for battle type " << type;
    mode->wayBack(host);
}

}  // namespace kh::test
