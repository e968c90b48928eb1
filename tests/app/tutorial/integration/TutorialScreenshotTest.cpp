// The step overlay on the home port, drawn by the SDL2 backend (offscreen
// driver) with the placeholder art: the first step a new player sees, its
// dialogue over the dimmed port, then its highlight on the shop button; and
// the shop's scouting card in the dimmed overlay of the step after it.
// KH_UPDATE_REFERENCE=1 rewrites the references.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "TutorialTestWorld.h"
#include "app/services/ShopSystem.h"
#include "app/services/screens/ShopPanel.h"

namespace kh::test {
namespace {

void shootTutorial(TutorialTestWorld& w, const std::string& name) {
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / (name + ".png")).string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/tutorial/data/" + name + ".png");
}

// The tutorial's world drawn on a hidden window, its clock in UTC; nullptr
// with the reason when there is no window.
std::unique_ptr<TutorialTestWorld> drawnWorld(std::string& error) {
    auto backend = SceneWorld::offscreen(error);
    if (!backend) return nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
    return std::make_unique<TutorialTestWorld>(std::move(backend));
}

TEST(TutorialScreenshot, TheFirstStepOnTheHomePort) {
    std::string error;
    auto world = drawnWorld(error);
    if (!world) GTEST_SKIP() << "no SDL2 window: " << error;
    auto& w = *world;
    w.loadTexts();
    w.home(12, 15);
    ASSERT_EQ(w.lastShown(), "onStep16");
    shootTutorial(w, "tutorial_dialogue");
    for (int i = 0; i < 3; ++i) w.touchAt({10, 10});
    ASSERT_EQ(w.overlay()->phase(), TutorialOverlay::Phase::Pointing);
    shootTutorial(w, "tutorial_pointing");
}

TEST(TutorialScreenshot, TheShopsScoutingCardDimmed) {
    std::string error;
    auto world = drawnWorld(error);
    if (!world) GTEST_SKIP() << "no SDL2 window: " << error;
    auto& w = *world;
    w.set.add<ShopSystem>();
    w.loadTexts();
    w.home(12, 15);
    ASSERT_NE(ShopPanel::open(), nullptr);
    ASSERT_EQ(w.lastShown(), "onStep17");
    shootTutorial(w, "tutorial_scouting_dimmed");
}

}  // namespace
}  // namespace kh::test
