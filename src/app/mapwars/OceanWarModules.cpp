#include <memory>

#include "app/base/SceneSystem.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/MapWarsContract.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/GuildWarScreens.h"

namespace kh {

// The island guild battle and the ocean battle.
void addOceanWarModules(ModuleSet& set) {
    set.bind<GuildBattleCalendar>(set.add<GuildBattleSystem>());
    addGuildWarHomeEntries();
    set.add<AtlanticeBattleSystem>();
    set.addContract<ports::MapWars, MapWarsContract>();
    addOceanWarBattleModes();
    addMapWarHubRecords();
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.classes.AtlanticeBattleScene.bind([] { return std::make_shared<AtlanticeBattleScene>(); });
        scenes.classes.AtlanticeBattleUI.bind([] { return std::make_shared<AtlanticeBattleUI>(); });
        scenes.classes.GuildBattleScene.bind([] { return std::make_shared<GuildBattleScene>(); });
        scenes.classes.GuildBattleUI.bind([] { return std::make_shared<GuildBattleUI>(); });
    }
}

}  // namespace kh
