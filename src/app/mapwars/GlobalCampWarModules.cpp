// The cross-server camp battle's controller and its scenes.

#include "app/base/SceneSystem.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "platform/ModuleSet.h"

namespace kh {

void addGlobalCampWarModules(ModuleSet& set) {
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.classes.GlobalCampBattleScene.bind([] { return std::make_shared<GlobalCampBattleScene>(); });
        scenes.classes.GlobalCampBattleUI.bind([] { return std::make_shared<GlobalCampBattleUI>(); });
    }
    set.add<GlobalCampBattleSystem>();
}

}  // namespace kh
