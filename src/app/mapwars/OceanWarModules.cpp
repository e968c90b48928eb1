#include <memory>

#include "app/base/SceneSystem.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"

namespace kh {

// The island guild battle and the ocean battle.
void addOceanWarModules(ModuleSet& set) {
    bindAtlanticePorts(set.add<AtlanticeBattleSystem>());
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.registerObject("AtlanticeBattleScene", [] { return std::make_shared<AtlanticeBattleScene>(); });
        scenes.registerObject("AtlanticeBattleUI", [] { return std::make_shared<AtlanticeBattleUI>(); });
    }
}

}  // namespace kh
