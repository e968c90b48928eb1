/*
 * Gathers the headers of the 28 model classes behind a single function, so that a caller can fill
 * a ModuleSet without naming any model type. The function works on the caller's set by reference,
 * and its body in the .cpp has one add for each model header here. A new model therefore needs
 * both its include in this list and its line there.
 */
#pragma once
// Adds every model to a module set, in the module order (the player first,
// since the others read it).

#include "app/models/AlloyOptData.h"
#include "app/models/BuildingOptData.h"
#include "app/models/ChatOptData.h"
#include "app/models/ChristmasOptData.h"
#include "app/models/EmailOptData.h"
#include "app/models/FormationOptData.h"
#include "app/models/GuardOptData.h"
#include "app/models/GuildOptData.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/JinggongOptData.h"
#include "app/models/LimitOptData.h"
#include "app/models/MainStageOptData.h"
#include "app/models/MedalOptData.h"
#include "app/models/MedalpiecesOptData.h"
#include "app/models/PaperOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/PartspiecesOptData.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ScienceOptData.h"
#include "app/models/SevendayOptData.h"
#include "app/models/ShipOptData.h"
#include "app/models/ShopOptData.h"
#include "app/models/SpyOptData.h"
#include "app/models/TacticTrainOptData.h"
#include "app/models/TalentOptData.h"
#include "app/models/VirtualBattleOptData.h"
#include "app/models/WarehouseOptData.h"
#include "platform/ModuleSet.h"

namespace kh {

void addAllModels(ModuleSet& set);

}  // namespace kh
