/*
 * Registers the board events at start-up level: the systems go into the module set, four of them
 * get a catalogue entry that opens them by switch, and the Riraru stage battle gets its battle
 * entry and mode. addEventBoardModules ties these together and adds the systems first, because the
 * catalogue entries refer to them.
 */
#include "app/events/EventModules.h"

#include "app/events/ActivityLuckyRobberySystem.h"
#include "app/events/ActivityMonopolySystem.h"
#include "app/events/ActivityRetrieveSystem.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventsContract.h"
#include "app/events/MarchGachaSystem.h"
#include "app/events/screens/BoardScreens.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "app/protocol/BattleTypes.h"

namespace kh {

// A chapter stage's battle over the open sea, the player's fleet the attacker;
// the way back is the chapter's screen.
void addEventBoardBattleModes() {
    constexpr int type = BattleTypes::BATTLE_TYPE_RIRARU;
    // The entry answers the same type for any start message, and that type is also the key of the
    // mode built below.
    ports::addBattleEntry(ports::BattleEntry{.key = type, .enter = [](const msg::DseBattleStart&) { return type; }});
    ports::BattleMode stage{.key = type};
    stage.layout = {.field = 1, .sides = ports::BattleSides::Attacker};
    stage.closeScreens = [] {
        ActivityRiraruStagePanel::closePanel();
        ActivityRiraruPanel::close();
    };
    // The callbacks look the Riraru system up when they run instead of capturing it, so this
    // function needs no reference to it.
    stage.fightAgain = [](ports::BattleHost&, std::optional<int>) {
        ActivityRiraruSystem::instance().RequestChallengeTwice();
    };
    stage.wayBack = [](ports::BattleHost& host) {
        host.home();
        ActivityRiraruSystem::instance().OpenPanel();
    };
    stage.side = [](const msg::TacticInfo& t, bool) {
        return ports::battlesides::ownLeft(t, BattleShipKinds::TYPE_NPC, [] { return std::string("npcName"); });
    };
    stage.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        ActivityRiraruSystem::instance().showSweepResult(pkg);
    };
    // stage is moved away here, so all its callbacks must be set before this line.
    ports::addBattleMode(std::move(stage));
}

// The events of this area: march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages.
void addEventBoardModules(ModuleSet& set) {
    auto& march = set.add<MarchGachaSystem>();
    auto& monopoly = set.add<ActivityMonopolySystem>();
    auto& robbery = set.add<ActivityLuckyRobberySystem>();
    // No reference is kept because retrieval gets no catalogue entry below.
    set.add<ActivityRetrieveSystem>();
    auto& riraru = set.add<ActivityRiraruSystem>();

    // These lambdas hold references to systems in the set, so each system must stay at its address
    // for as long as its entry can be called.
    eventcatalogue::add(MarchGachaSystem::kSwitch, {[&march] { march.OpenPanel(); }, {}});
    eventcatalogue::add(ActivityMonopolySystem::kSwitch, {[&monopoly] { monopoly.SendRequestData(); }, {}});
    eventcatalogue::add(ActivityLuckyRobberySystem::kSwitch, {[&robbery] { robbery.requestDataAndOpenPanel(); }, {}});
    eventcatalogue::add(ActivityRiraruSystem::kSwitch, {[&riraru] { riraru.OpenPanel(); }, {}});

    addEventsContract(set);
    addEventBoardBattleModes();
}

}  // namespace kh
