// The cross-server camp battle's controller and its scenes.

#include "app/base/SceneSystem.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "platform/ModuleSet.h"

namespace kh {

void addGlobalCampWarModules(ModuleSet& set) {
    addSceneMakers({sceneMaker<GlobalCampBattleScene>(SceneClass::GlobalCampBattleScene),
                    sceneMaker<GlobalCampBattleUI>(SceneClass::GlobalCampBattleUI)});
    set.add<GlobalCampBattleSystem>();
}

}  // namespace kh
