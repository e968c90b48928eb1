#include <memory>

#include "app/base/SceneSystem.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/MapWarsContract.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/MapWars.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/ports/mapwars/CombatHubOverOceanBattle.h"
#include "app/ports/mapwars/GuildBattleDataSent.h"
#include "app/ports/mapwars/GuildBattleEntrySent.h"
#include "app/ports/services/WarBroadcast.h"

namespace kh {

// The island guild battle and the ocean battle.
void addOceanWarModules(ModuleSet& set) {
    set.add<GuildBattleSystem>();
    addGuildWarHomeEntries();
    set.add<AtlanticeBattleSystem>();
    set.addContract<ports::MapWars, MapWarsContract>();
    // The island guild battle's requests as they go out: its entry's replies
    // open the battle, its data's answer its own question.
    listen<ports::GuildBattleEntrySent>(
        [](const ports::GuildBattleEntrySent&) { GuildBattleSystem::instance().needOpen = true; });
    listen<ports::GuildBattleDataSent>(
        [](const ports::GuildBattleDataSent&) { GuildBattleSystem::instance().clientAskData = true; });
    listen<ports::WarBroadcast>([](const ports::WarBroadcast& e) {
        if (e.war == ports::WarBroadcast::War::Guild)
            GuildBattleSystem::instance().addReportList({e.id, e.param, 0, e.line});
    });
    // The ocean battle: the combat-mode hub over its data reply, and the new
    // day's worship on its open screen.
    ports::addPlace<ports::CombatHubOverOceanBattle>(
        [](const ports::CombatHubOverOceanBattle&) { AtlanticeBattleSystem::instance().setShowActiviPanel(true); });
    listen<ports::ServerDayBegan>([](const ports::ServerDayBegan&) { AtlanticeBattleSystem::instance().mobai_day(); },
                                         ports::dayturn::kOceanWorship);
    addOceanWarBattleModes();
    addMapWarHubRecords();
    addSceneMakers({sceneMaker<AtlanticeBattleScene>(SceneClass::AtlanticeBattleScene),
                    sceneMaker<AtlanticeBattleUI>(SceneClass::AtlanticeBattleUI),
                    sceneMaker<GuildBattleScene>(SceneClass::GuildBattleScene),
                    sceneMaker<GuildBattleUI>(SceneClass::GuildBattleUI)});
}

}  // namespace kh
