// The bag screen drawn with the placeholder art by the SDL2 backend
// (offscreen driver), filled with the devserver's standard bag, compared
// with the committed reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "BagTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(BagScreenshot, TheBagWithTheStandardWorldsStacks) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    BagTestWorld w(std::move(backend));
    w.openBag();
    ASSERT_TRUE(BagPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "bag_screen.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/services/data/bag_screen.png");
}

}  // namespace
}  // namespace kh::test
