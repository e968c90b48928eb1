// The 328 choice pack's screen drawn with the placeholder art by the SDL2
// backend (offscreen driver), its second reward chosen, compared with the
// committed reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "ChoicePackWorld.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/ports/activities/ChoicePack.h"
#include "platform/Places.h"

namespace kh::test {
namespace {

TEST(ChoicePackScreenshot, TheThreeRewardPackWithOneChosen) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ChoiceWorld w(std::move(backend));
    ASSERT_TRUE(places::open(ports::ChoicePack{.itemId = 1952}));
    auto p = CZ328_2Select3Panel::panel();
    ASSERT_NE(p, nullptr);
    p->choose(2);
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "choice_pack_328.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/activities/data/choice_pack_328.png");
}

}  // namespace
}  // namespace kh::test
