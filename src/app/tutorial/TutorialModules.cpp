/*
 * Adds the tutorial's modules to the set in the order they depend on each other. TutorialSystem
 * must exist before registerAll fills its step table, and the table is filled before
 * addTutorialChannels registers the listeners that run those steps.
 */
#include "app/tutorial/TutorialModules.h"

#include "app/base/SceneSystem.h"
#include "app/tutorial/LoadingSystem.h"
#include "app/tutorial/LoadingUI.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/tutorial/TutorialContract.h"
#include "app/tutorial/TutorialMarks.h"
#include "app/tutorial/TutorialSteps.h"
#include "app/tutorial/TutorialSystem.h"
#include "platform/BuildSettings.h"

namespace kh {

void addTutorialModules(ModuleSet& set) {
    set.add<TutorialCheckpoints>();
    auto& marks = set.add<TutorialMarks>();
    marks.testWebServer = platform::BuildSettings::instance().getString("platform/testWeb");
    auto& system = set.add<TutorialSystem>();
    TutorialSteps::registerAll(system);
    addTutorialChannels();
    set.add<LoadingSystem>();
    addSceneMakers({sceneMaker<LoadingUI>(SceneClass::LoadingUI)});
    addTutorialTickRows();
}

}  // namespace kh
