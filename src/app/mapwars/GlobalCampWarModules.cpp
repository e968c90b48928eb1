// The cross-server camp battle's controller and the ports it owns.

#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/ports/MapWars.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace {

GlobalCampBattleSystem* globalModuleWar() { return GlobalCampBattleSystem::find(); }

void bindGlobalCampWarPorts(ports::MapWars& wars) {
    auto& g = wars.GlobalCampBattleSystem;
    g.checkNeedUpdate.bind([] {
        if (auto* w = globalModuleWar()) w->checkNeedUpdate();
    });
    g.isStart.bind([] { return globalModuleWar() && globalModuleWar()->isStart; });
    g.showBattleOver.bind([](const msg::DseBattleStart& pkg) {
        if (auto* w = globalModuleWar()) w->showBattleOver(pkg);
    });
    g.update.bind([] {
        if (auto* w = globalModuleWar()) w->update();
    });
}

}  // namespace

void addGlobalCampWarModules(ModuleSet& set) {
    set.add<GlobalCampBattleSystem>();
    if (ports::MapWars::exists()) bindGlobalCampWarPorts(ports::mapWars());
}

}  // namespace kh
