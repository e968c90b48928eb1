#pragma once
// Adds every model to a module set, in the module order (the player first,
// since the others read it).

#include "app/game/models/BuildingOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ShipOptData.h"
#include "platform/ModuleSet.h"

namespace kh {

void addAllModels(ModuleSet& set);

}  // namespace kh
