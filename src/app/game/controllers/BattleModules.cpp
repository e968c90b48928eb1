/*
 * Adds the battle controllers and the battle scene's state to a module set, then registers the
 * battle scene.
 */
#include "app/game/controllers/BattleModules.h"

#include "app/game/controllers/BattleFieldSystem.h"
#include "app/game/controllers/BattleResultSystem.h"
#include "app/game/controllers/BattleSystem.h"
#include "app/game/controllers/BuffSystem.h"
#include "app/game/controllers/CaptainSkillSystem.h"
#include "app/game/controllers/DamageCalcSystem.h"
#include "app/game/controllers/EffectSystem.h"
#include "app/game/controllers/WeatherSystem.h"
#include "app/scenes/BattleScene.h"
#include "app/scenes/SceneKit.h"
#include "app/ports/Battle.h"

namespace kh {

void addBattleModules(ModuleSet& set) {
    set.add<WeatherSystem>();
    set.add<BattleFieldSystem>();
    set.add<DamageCalcSystem>();
    set.add<BattleResultSystem>();
    set.add<CaptainSkillSystem>();
    auto& buffs = set.add<BuffSystem>();
    // The bound call holds a reference to the module just added, so the module must stay in place
    // for as long as the port can call it. Without a battle port the binding is skipped.
    if (ports::Battle::exists()) ports::battle().BuffSystem.init.bind([&buffs] { buffs.init(); });
    set.add<BattleSystem>();
    set.add<EffectSystem>();
    set.add<BattleSceneState>();
    registerBattleScene();
}

}  // namespace kh
