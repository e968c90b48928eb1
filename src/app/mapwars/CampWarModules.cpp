#include "app/mapwars/MapWarModules.h"

#include "app/base/SceneSystem.h"
#include "app/shell/managers/EventManager.h"
#include "app/mapwars/MapWarsModelNeeds.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/MapWarsContract.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "app/ports/campaign/DramaEncounterLeft.h"
#include "app/ports/mapwars/CampBattleEntrySent.h"
#include "app/ports/ProfileEntries.h"
#include "app/ports/services/WarBroadcast.h"
#include "app/ports/MapWars.h"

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
    // The profile's way to a change of camp.
    ports::addProfileEntry({.key = "campChange", .open = [] { ChangeCampPanel::open(); }});
    // The camp war's entry request went out: its state replies open the war.
    listen<ports::CampBattleEntrySent>(
        [](const ports::CampBattleEntrySent&) { CampBattleSystem::instance().needOpen = true; });
    // Left for the home port from the drama encounter: the next entry starts from fresh port models.
    listen<ports::DramaEncounterLeft>([](const ports::DramaEncounterLeft&) {
        CampBattleSystem::instance().inited = false;
        CampBattlePortOptData::instance().clearData();
    });
    // A broadcast for the report list of the camp war shown.
    listen<ports::WarBroadcast>([](const ports::WarBroadcast& e) {
        campwar::Report report{e.id, e.param, 0, e.line};
        if (e.war == ports::WarBroadcast::War::Camp) CampBattleSystem::instance().addReportList(std::move(report));
        else if (e.war == ports::WarBroadcast::War::GlobalCamp)
            GlobalCampBattleSystem::instance().addReportList(std::move(report));
    });
    addMapWarTickRows();
    addCampWarHomeEntries();
    addGuildPortListeners();
}

}  // namespace kh
