#include <memory>

#include "app/base/SceneSystem.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/ports/MapWars.h"

namespace kh {

namespace {

GuildBattleSystem* guildModuleWar() { return GuildBattleSystem::find(); }

void bindGuildWarPorts(ports::MapWars& wars) {
    auto& g = wars.GuildBattleSystem;
    g.clientAskData.bind([](long long on) {
        if (auto* w = guildModuleWar()) w->clientAskData = on != 0;
    });
    g.needOpen.bind([](long long on) {
        if (auto* w = guildModuleWar()) w->needOpen = on != 0;
    });
    g.setIsOpenContributeRank.bind([](long long on) {
        if (auto* w = guildModuleWar()) w->isOpenContributeRank = on != 0;
    });
    wars.GuildBattleContributeRankPanel.getInstance.bind([] { return GuildBattleContributeRankPanel::isOpen(); });
    wars.RankList.GuildBattleSystem.bind([](const msg::DseRankList& pkg) {
        if (auto* w = guildModuleWar()) w->processPersonData(pkg);
    });
}

}  // namespace

// The island guild battle and the ocean battle.
void addOceanWarModules(ModuleSet& set) {
    set.bind<GuildBattleCalendar>(set.add<GuildBattleSystem>());
    if (ports::MapWars::exists()) bindGuildWarPorts(ports::mapWars());
    addGuildWarHomeEntries();
    bindAtlanticePorts(set.add<AtlanticeBattleSystem>());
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
