#include "app/mapwars/MapWarModules.h"

#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/ports/ModelPorts.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/ports/MapWars.h"

namespace kh {

namespace {

CampBattleSystem* campModuleWar() { return CampBattleSystem::find(); }

void registerCampWarScenes() {
    if (!SceneSystem::exists()) return;
    auto& scenes = SceneSystem::instance();
    scenes.classes.CampBattleScene.bind([] { return std::make_shared<CampBattleScene>(); });
    scenes.classes.CampBattleUI.bind([] { return std::make_shared<CampBattleUI>(); });
}

void bindCampWarPorts(ports::MapWars& wars) {
    auto& c = wars.CampBattleSystem;
    c.needOpen.bind([](long long on) {
        if (auto* w = campModuleWar()) w->needOpen = on != 0;
    });
    // Leaving the war for another mode: the next entry starts from fresh port models.
    c.resetSync.bind([] {
        if (auto* w = campModuleWar()) w->inited = false;
        if (auto* m = CampBattlePortOptData::find()) m->clearData();
    });
    c.Wind_Words.bind([](int res, int id, int count) { CampBattleSystem::Wind_Words(res, id, count); });
    wars.ChangeCampPanel.open.bind([] { ChangeCampPanel::open(); });
    wars.CampBattleRankListPanel.getInstance.bind([] { return CampBattleRankListPanel::isOpen(); });
    wars.RankList.CampBattleRankListPanel.bind([](const msg::DseRankList& pkg) { CampBattleRankListPanel::addItemToList(pkg); });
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
    if (ports::MapWars::exists()) bindCampWarPorts(ports::mapWars());
    bindGuildPortScreens();
    if (ReplyPorts::exists()) {
        auto& r = ReplyPorts::instance();
        r.CampBattleSystem.DealChangeCamp.bind([](const msg::DseChangeRole& pkg) { CampBattleSystem::DealChangeCamp(pkg); });
        r.ChangeCampPanel.ShowPart.bind([] { ChangeCampPanel::ShowPart(); });
        r.ChangeCampPanel.close.bind([] { ChangeCampPanel::close(); });
        r.ChangeCampHeadPanel.close.bind([] { ChangeCampHeadPanel::close(); });
    }
    if (ModelPorts::exists()) ModelPorts::instance().CampBattleUI.ShowChatCanUse.bind([] { CampBattleUI::ShowChatCanUse(); });
    addMapWarTickRows();
    addCampWarHomeEntries();
}

}  // namespace kh
