// The cross-server camp battle's controller and the ports it owns.

#include "app/base/SceneSystem.h"
#include "app/models/ports/ModelPorts.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/ports/MapWars.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace {

void bindGlobalCampWarPorts(ports::MapWars& wars) {
    wars.RankList.GlobalCampBattleRankListPanel.bind(
        [](const msg::DseRankList& pkg) { GlobalCampBattleRankListPanel::updateRankList(pkg); });
}

}  // namespace

void addGlobalCampWarModules(ModuleSet& set) {
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.classes.GlobalCampBattleScene.bind([] { return std::make_shared<GlobalCampBattleScene>(); });
        scenes.classes.GlobalCampBattleUI.bind([] { return std::make_shared<GlobalCampBattleUI>(); });
    }
    set.add<GlobalCampBattleSystem>();
    if (ModelPorts::exists())
        ModelPorts::instance().GlobalCampBattleUI.ShowChatCanUse.bind([] { GlobalCampBattleUI::ShowChatCanUse(); });
    if (ports::MapWars::exists()) bindGlobalCampWarPorts(ports::mapWars());
}

}  // namespace kh
