#include "app/mapwars/MapWarModules.h"

#include "app/base/SceneSystem.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/mapwars/MapWarsModelNeeds.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/MapWarsContract.h"
#include "app/mapwars/PortModels.h"

namespace kh {

namespace {

void registerCampWarScenes() {
    addSceneMakers({sceneMaker<CampBattleScene>(SceneClass::CampBattleScene),
                    sceneMaker<CampBattleUI>(SceneClass::CampBattleUI)});
}

}  // namespace

void addGlobalCampWarModules(ModuleSet& set);  // GlobalCampWarModules.cpp

// The camp battle, the cross-server camp battle, the port models and their map scenes.
void addCampWarModules(ModuleSet& set) {
    registerCampWarScenes();
    set.add<CampBattlePortOptData>();
    set.add<GlobalCampBattlePortOptData>();
    set.add<GuildBattlePortOptData>();
    set.add<CampBattleSystem>();
    addGlobalCampWarModules(set);
    addCampWarBattleModes();
    set.addContract<ports::MapWars, MapWarsContract>();
    set.addContract<modelneeds::MapWars, MapWarsModelNeeds>();
    addMapWarTickRows();
    addCampWarHomeEntries();
    addGuildPortListeners();
}

}  // namespace kh
