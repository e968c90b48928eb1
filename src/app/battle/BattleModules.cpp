#include "app/battle/BattleModules.h"

#include "app/battle/BattleContract.h"
#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/base/BuffSystem.h"
#include "app/battle/BattleModelNeeds.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/base/SceneKit.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "app/ports/Battle.h"
#include "app/ports/battle/DemoFightPrepared.h"
#include "app/ports/campaign/CloseStageScreen.h"
#include "platform/Places.h"
#include "app/ports/BattleHost.h"
#include "app/ports/WhileLive.h"
#include "app/ports/TickStarts.h"

namespace kh {

void addBattleModes() {
    using B = BattleSystem;
    // The first-start demo's scripted battle: the sunset over the open sea,
    // the player's fleet the attacker's; its story ends it.
    ports::BattleMode demo{.key = B::BATTLE_TYPE_VIRTUAL};
    demo.layout = {.weather = std::vector<int>{WeatherSystem::SUNDOWN}, .field = BattleFieldSystem::MAP_NORMAL,
                   .sides = ports::BattleSides::Attacker, .tally = true};
    demo.prepare = [](ports::BattleSetUp&) { dispatchGameEvent(ports::DemoFightPrepared{}); };
    demo.closeScreens = [] { places::open(ports::CloseStageScreen{}); };
    demo.result = [](const ports::BattleOutcome&) {
        if (VirtualBattleShipDataLib::isReplaceVirtualData()) {
            // The scripted rounds of a campaign stage: their story, then the win.
            const std::function<void()> win = [] { battleover::open(ports::BattleOverScreen::BattleOverWinPanel); };
            battleview::storyBeat({.beat = ports::FightStoryBeat::ScriptedRoundsOver, .goOn = win}, win);
            return ports::BattleResult{.levelUp = false, .keep = true};
        }
        battleview::storyBeat({.beat = ports::FightStoryBeat::ScriptedFightOver}, nullptr);
        return ports::BattleResult{.levelUp = false};
    };
    // It stands for a campaign stage: back the campaign's way.
    demo.wayBack = [](ports::BattleHost& host) {
        if (const auto* stage = B::modeOf(B::BATTLE_TYPE_MAIN_PVE); stage && stage->wayBack) stage->wayBack(host);
    };
    demo.side = [](const msg::TacticInfo& t, bool) {
        if (ports::battlesides::isOwn(t))
            return ports::BattleSide{true, BattleShipOptData::TYPE_VIRTUAL, scenekit::text("virtualBattleTitleLeft")};
        return ports::BattleSide{false, BattleShipOptData::TYPE_VIRTUAL, scenekit::text("virtualBattleTitleRight")};
    };
    ports::addBattleMode(std::move(demo));
}

void addBattleModules(ModuleSet& set) {
    set.add<WeatherSystem>();
    set.add<BattleFieldSystem>();
    set.add<DamageCalcSystem>();
    set.add<BattleResultSystem>();
    set.add<CaptainSkillSystem>();
    set.add<BuffSystem>();
    // The tables' buff texts (title and part bonuses) read the catalogue.
    set.addContract<modelneeds::Battle, BattleModelNeeds>();
    set.add<BattleSystem>();
    // The game's start readies the battle controller and the buff catalogue.
    ports::addTickStarts({
        {10, "BattleSystem.init",
         ports::whileLive(&BattleSystem::init)},
        {30, "BuffSystem.init",
         ports::whileLive(&BuffSystem::init)},
    });
    set.add<EffectSystem>();
    set.add<BattleSceneState>();
    registerBattleScene();
    addBattleModes();
    // What the other features ask of the battle, bound once, and the places
    // they open.
    set.bind<ports::Battle>(set.add<BattleContract>());
    addBattlePlaces();
}

}  // namespace kh
