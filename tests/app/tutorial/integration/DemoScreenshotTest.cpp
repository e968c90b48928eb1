// The camp and role choice's portrait-and-name screen for the camp the
// server proposed, drawn with the placeholder art by the SDL2 backend
// (offscreen driver) and compared with the committed reference in data/
// (KH_UPDATE_REFERENCE=1 rewrites it).

#include <gtest/gtest.h>

#include "../../client/AppWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/ports/home/ChoosePerson.h"
#include "platform/Places.h"
#include "app/services/PlayerNameSystem.h"
#include "engine/Director.h"
#include "engine/Engine.h"

using namespace kh;

TEST(DemoScreenshot, ThePortraitAndNameScreenOfTheProposedCamp) {
    std::string error;
    auto backend = test::hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    test::AppWorld w(false, std::move(backend));
    w.boot();
    w.advance(0.5);
    // The proposed name is drawn in turn, so the picture stays the same.
    PlayerNameSystem::instance().random = [next = 0](int lo, int hi) mutable { return lo + next++ % (hi - lo + 1); };
    places::open(ports::ChoosePerson{2});
    auto panel = ChoosePersonPanel::panel();
    ASSERT_NE(panel, nullptr);
    panel->choose(202);
    w.advance(0.5);
    test::compareNextFrame(w.engine->director(), [&w] { w.advance(1.0 / 30); }, (w.dir.path() / "demo_choose_person.png").string(),
                           std::string(test::sourceDir()) + "/tests/app/tutorial/data/demo_choose_person.png");
}
