// The fleet race and the plot encounter board as the module order adds
// them: the race's controller and the board's scene and screen factories.

#include "app/campaign/PveBoardModules.h"

#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/DramaEncounterScene.h"
#include "app/base/SceneKit.h"
#include "app/campaign/DramaEncounterUI.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/DramaEncounterScreens.h"

namespace kh {

namespace {

// The board's controller (its ports are called only while the set lives).
template <class M>
M& boardModule() {
    return M::instance();
}

}  // namespace

void openPlotEntry() {
    auto& d = boardModule<DramaEncounterSystem>();
    const auto [open, reason] = d.PoltCopyIsOpen();
    if (!open) {
        scenekit::toast(reason);
        return;
    }
    // The entry stands over the hub, which the way back from a won plot
    // builds first.
    ActiveGamePanel::open();
    GuardDramaEncounterPanel::open();
}

void addBoardModules(ModuleSet& set) { set.add<RaceShipSystem>(); }

void bindBoardPorts() {
    addSceneMakers({{SceneClass::DramaEncounterScene,
                     [](const SceneArgs& args) -> SceneObjectPtr {
                         return std::make_shared<DramaEncounterScene>(args.isShow);
                     }},
                    sceneMaker<DramaEncounterUI>(SceneClass::DramaEncounterUI)});
}

}  // namespace kh
