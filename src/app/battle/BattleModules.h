#pragma once
// Adds the battle replay's modules in their order: weather, field, damage
// statistics, grade, captain skills, buffs, then the controller.

#include "platform/ModuleSet.h"

namespace kh {

void addBattleModules(ModuleSet& set);
// The records of the battle's own modes (the first-start demo's battle);
// addBattleModules adds them.
void addBattleModes();

}  // namespace kh
