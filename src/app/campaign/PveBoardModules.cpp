// The fleet race and the plot encounter board as the module order adds
// them: the race's controller and the board's scene and screen factories.

#include "app/campaign/PveBoardModules.h"

#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/DramaEncounterScene.h"
#include "app/base/SceneKit.h"
#include "app/campaign/DramaEncounterUI.h"
#include "app/campaign/screens/DramaEncounterScreens.h"

namespace kh {

namespace {

template <class M>
M* boardModule() {
    return M::exists() ? &M::instance() : nullptr;
}

}  // namespace

void openPlotEntry() {
    auto* d = boardModule<DramaEncounterSystem>();
    if (!d) return;
    const auto [open, reason] = d->PoltCopyIsOpen();
    if (!open) {
        scenekit::toast(reason);
        return;
    }
    GuardDramaEncounterPanel::open();
}

void addBoardModules(ModuleSet& set) { set.add<RaceShipSystem>(); }

void bindBoardPorts() {
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.classes.DramaEncounterScene.bind([](bool isShow) { return std::make_shared<DramaEncounterScene>(isShow); });
        scenes.classes.DramaEncounterUI.bind([] { return std::make_shared<DramaEncounterUI>(); });
    }
}

}  // namespace kh
