#pragma once
// What the battle scene, its views, projectiles and effects share: the
// battle unit (PLAYFRAMES, read when a wait or an animation starts), the
// effect and ship folders, the scene's random source and the event bus.

#include <functional>
#include <string>
#include <string_view>

#include "app/battle/BattleSystem.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/battle/BattleScene.h"
#include "app/base/SceneKit.h"
#include "app/ports/battle/FightStoryBeat.h"

namespace kh::battleview {

// The battle unit in seconds (1 at normal speed).
inline double unit() { return BattleSystem::instance().PLAYFRAMES; }
inline float unitf() { return static_cast<float>(unit()); }
inline std::string effectPath() { return Config::instance().RES_BATTLE_EFFECT_PATH; }
inline std::string shipPath() { return Config::instance().RES_SHIP_PATH; }
inline std::string mapPath() { return Config::instance().RES_BATTLE_MAP_PATH; }
// A whole number lo..hi from the scene's random source (lo without it).
inline int random(int lo, int hi) {
    return BattleSceneState::instance().random ? BattleSceneState::instance().random(lo, hi) : lo;
}
inline int battleType() { return BattleSystem::instance().getBattleType(); }

// Tells a beat of a first-start battle's story; while nobody tells the story
// (a world without the demo) the battle goes on at once with `alone` (a
// dialogue nobody can tap would hold the replay for ever).
inline void storyBeat(const ports::FightStoryBeat& beat, const std::function<void()>& alone) {
    const auto* bus = EventManager::find();
    if (bus && bus->hasListener<ports::FightStoryBeat>()) dispatchGameEvent(beat);
    else if (alone) alone();
}

// Ship type of a coastal gun.
inline constexpr int SHIP_TYPE_CANNON = 9;

}  // namespace kh::battleview
