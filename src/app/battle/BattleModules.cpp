#include "app/battle/BattleModules.h"

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/base/BuffSystem.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/battle/BattleScene.h"
#include "app/base/SceneKit.h"
#include "app/base/replies/FleetPorts.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/models/ports/ModelPorts.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/ports/Battle.h"
#include "app/ports/BattleModes.h"
#include "app/ports/Campaign.h"
#include "app/ports/Home.h"
#include "app/ports/TickRows.h"

namespace kh {

namespace {

// The fights the campaign and the side modes start, and the counts of battles
// they bring in their own replies. Each call looks its module up, so a call
// after a teardown does nothing.
void bindBattlePorts(ports::Battle& b) {
    auto& s = b.BattleSystem;
    s.initPoltBattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars,
                                 const std::vector<msg::DropData>& drops) {
        if (auto* m = BattleSystem::find()) m->initPoltBattleInit(atk, def, stars, drops);
    });
    s.initGoldIslandBattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
        if (auto* m = BattleSystem::find()) m->initGoldIslandBattleInit(atk, def, stars);
    });
    s.initDaXiYangBattle.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int result, int gold) {
        if (auto* m = BattleSystem::find()) m->initDaXiYangBattle(atk, def, result, gold);
    });
    s.initGlobalGuildBattle.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def) {
        if (auto* m = BattleSystem::find()) m->initGlobalGuildBattle(atk, def);
    });
    s.RushHourbattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, bool win) {
        if (auto* m = BattleSystem::find()) m->RushHourbattleInit(atk, def, win);
    });
    s.WorldBattleRepalybattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def) {
        if (auto* m = BattleSystem::find()) m->WorldBattleRepalybattleInit(atk, def);
    });
    s.NewGuildBattleRepalyInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
        if (auto* m = BattleSystem::find()) m->NewGuildBattleRepalyInit(atk, def, stars);
    });
    s.initGuildTransportBattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars, int gold) {
        if (auto* m = BattleSystem::find()) m->initGuildTransportBattleInit(atk, def, stars, gold);
    });
    s.initDFTZBattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
        if (auto* m = BattleSystem::find()) m->initDFTZBattleInit(atk, def, stars);
    });
    s.initDFTZBattleSkipInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
        if (auto* m = BattleSystem::find()) m->initDFTZBattleSkipInit(atk, def, stars);
    });
    s.endBattle.bind([](std::optional<int> type) {
        if (auto* m = BattleSystem::find()) m->endBattle(type);
    });
    s.sendMainBattleStart.bind([](int id) {
        if (auto* m = BattleSystem::find()) m->sendMainBattleStart(id);
    });
    s.sendMainSweepBattleStart.bind([](int id, int sweep) {
        if (auto* m = BattleSystem::find()) m->sendMainSweepBattleStart(id, sweep);
    });
    s.sendMainSpeSweepBattleStart.bind([](int id, int sweep) {
        if (auto* m = BattleSystem::find()) m->sendMainSpeSweepBattleStart(id, sweep);
    });
    s.sendMainSpecialBattleStart.bind([](int id) {
        if (auto* m = BattleSystem::find()) m->sendMainSpecialBattleStart(id);
    });
    s.setFirstBaseData.bind([](double exp, double gold) {
        if (auto* m = BattleSystem::find()) m->setFirstBaseData(exp, gold);
    });
    s.isNextStage.bind([] {
        auto* m = BattleSystem::find();
        return m != nullptr && m->isNextStage;
    });
    s.startVirtualBattle.bind(ports::whileLive(&BattleSystem::startVirtualBattle));
    s.EmailRepalybattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def) {
        if (auto* m = BattleSystem::find()) m->EmailRepalybattleInit(atk, def);
    });
    s.battlePlay.bind([](const msg::BattleInfo& info) {
        if (auto* m = BattleSystem::find()) m->battlePlay(info);
    });
    s.initCannonBattleInit.bind([](const msg::TacticInfo& atk, const msg::TacticInfo& def, int grade) {
        if (auto* m = BattleSystem::find()) m->initCannonBattleInit(atk, def, grade);
    });
    b.BattleResultSystem.setLeftWin.bind([](bool left) {
        if (auto* r = BattleResultSystem::find()) r->isLeftWin = left;
    });
    b.VirtualBattleShipDataLib.isReplaceVirtualData.bind([] { return VirtualBattleShipDataLib::isReplaceVirtualData(); });
    b.BattleResultSystem.tally.bind([](const msg::TacticInfo& atk, const std::vector<const msg::BattleInfo*>& battles) {
        auto* r = BattleResultSystem::find();
        if (r == nullptr) return;
        r->ReSetInit();
        r->AtkInit(atk);
        for (const auto* battle : battles)
            for (const auto& round : battle->roundlist()) r->FreshDataByRound(round.actionlist());
    });
}

}  // namespace

void addBattleModes() {
    using B = BattleSystem;
    // The first-start demo's scripted battle: the sunset over the open sea,
    // the player's fleet the attacker's; the narrator ends it.
    ports::BattleMode demo{.key = B::BATTLE_TYPE_VIRTUAL};
    demo.layout = {.weather = std::vector<int>{WeatherSystem::SUNDOWN}, .field = BattleFieldSystem::MAP_NORMAL,
                   .sides = ports::BattleSides::Attacker, .tally = true};
    demo.prepare = [](ports::BattleSetUp&) { ports::home().GuiManager.addTutorialResources(); };
    demo.closeScreens = [] { ports::Campaign::get().closePanel(); };
    demo.result = [](const ports::BattleOutcome&) {
        if (VirtualBattleShipDataLib::isReplaceVirtualData()) {
            // The scripted rounds of a campaign stage: the dialogue, then the win.
            ports::home().DemoSystem.showVirtualChat(6, [] { battleover::open(ports::BattleOverScreen::BattleOverWinPanel); });
            return ports::BattleResult{.levelUp = false, .keep = true};
        }
        ports::home().DemoSystem.showGirlWords2();
        return ports::BattleResult{.levelUp = false};
    };
    // It stands for a campaign stage: back the campaign's way.
    demo.wayBack = [](ports::BattleHost& host) {
        if (const auto* stage = B::modeOf(B::BATTLE_TYPE_MAIN_PVE); stage && stage->wayBack) stage->wayBack(host);
    };
    ports::addBattleMode(std::move(demo));
}

void addBattleModules(ModuleSet& set) {
    set.add<WeatherSystem>();
    set.add<BattleFieldSystem>();
    set.add<DamageCalcSystem>();
    set.add<BattleResultSystem>();
    set.add<CaptainSkillSystem>();
    auto& buffs = set.add<BuffSystem>();
    // The tables' buff texts (title and part bonuses) read the catalogue.
    if (auto* models = ModelPorts::find()) {
        models->BuffSystem.getBuffNameById.bind([&buffs](int id) { return buffs.getBuffNameById(id).name; });
        models->BuffSystem.getBuffValueByIdEx.bind(&BuffSystem::getBuffValueByIdEx);
    }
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
    if (ports::Battle::exists()) bindBattlePorts(ports::battle());
    if (FleetPorts::exists())
        FleetPorts::instance().BattleSystem.isStart.bind([] {
            auto* m = BattleSystem::find();
            return m != nullptr && m->isStart;
        });
}

}  // namespace kh
