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
    addSceneMakers({sceneMaker<AtlanticeBattleScene>(SceneClass::AtlanticeBattleScene),
                    sceneMaker<AtlanticeBattleUI>(SceneClass::AtlanticeBattleUI),
                    sceneMaker<GuildBattleScene>(SceneClass::GuildBattleScene),
                    sceneMaker<GuildBattleUI>(SceneClass::GuildBattleUI)});
}

}  // namespace kh
