/*
 * Gives a caller the model classes and the module set through one include, together with the
 * function that puts models into a set. The includes only make the types known; what is added, and
 * in which order, is decided by the function's body.
 */
#pragma once
// Adds every model to a module set, in the module order (the player first,
// since the others read it).

#include "app/game/models/AlloyOptData.h"
#include "app/game/models/BuildingOptData.h"
#include "app/game/models/ChatOptData.h"
#include "app/game/models/ChristmasOptData.h"
#include "app/game/models/EmailOptData.h"
#include "app/game/models/FormationOptData.h"
#include "app/game/models/GuardOptData.h"
#include "app/game/models/GuildOptData.h"
#include "app/game/models/JianZhangOptData.h"
#include "app/game/models/JinggongOptData.h"
#include "app/game/models/LimitOptData.h"
#include "app/game/models/MainStageOptData.h"
#include "app/game/models/MedalOptData.h"
#include "app/game/models/MedalpiecesOptData.h"
#include "app/game/models/PaperOptData.h"
#include "app/game/models/PartsOptData.h"
#include "app/game/models/PartspiecesOptData.h"
#include "app/game/models/PlaneOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ScienceOptData.h"
#include "app/game/models/SevendayOptData.h"
#include "app/game/models/ShipOptData.h"
#include "app/game/models/ShopOptData.h"
#include "app/game/models/SpyOptData.h"
#include "app/game/models/TacticTrainOptData.h"
#include "app/game/models/TalentOptData.h"
#include "app/game/models/VirtualBattleOptData.h"
#include "app/game/models/WarehouseOptData.h"
#include "platform/ModuleSet.h"

namespace kh {

// Changes the caller's set in place. A new model needs its own add line in the definition, placed
// after the models it reads, as its include here adds nothing to the set.
void addAllModels(ModuleSet& set);

}  // namespace kh
