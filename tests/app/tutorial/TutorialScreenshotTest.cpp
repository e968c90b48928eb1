// The step overlay on the home port, drawn by the SDL2 backend (offscreen
// driver) with the placeholder art: the first step a new player sees, its
// dialogue over the dimmed port, then its highlight on the shop button.
// KH_UPDATE_REFERENCE=1 rewrites the references.

#include <gtest/gtest.h>

#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "TutorialTestWorld.h"

namespace kh::test {
namespace {

void shootTutorial(TutorialTestWorld& w, const std::string& name) {
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / (name + ".png")).string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/tutorial/data/" + name + ".png");
}

TEST(TutorialScreenshot, TheFirstStepOnTheHomePort) {
    std::string error;
    auto backend = SceneWorld::offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    setenv("TZ", "UTC", 1);
    tzset();
    TutorialTestWorld w(std::move(backend));
    w.loadTexts();
    w.home(12, 15);
    ASSERT_EQ(w.lastShown(), "onStep16");
    shootTutorial(w, "tutorial_dialogue");
    for (int i = 0; i < 3; ++i) w.touchAt({10, 10});
    ASSERT_EQ(w.overlay()->phase(), TutorialOverlay::Phase::Pointing);
    shootTutorial(w, "tutorial_pointing");
}

}  // namespace
}  // namespace kh::test
