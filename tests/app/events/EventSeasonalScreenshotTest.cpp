// The wishing tree drawn with the placeholder art by the SDL2 backend
// (offscreen driver): a score of 70, the free wish ready, the first of three
// score rewards taken and the gifts of the last wish; compared with the
// committed reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "EventGiftWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/ChristmasScreens.h"
#include "festival.pb.h"

namespace kh::test {
namespace {

TEST(EventSeasonalScreenshot, TheWishingTreeWithAFreeWishAndOneRewardTaken) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGiftWorld w(std::move(backend));
    w.shippedTexts({"panel_christmas_tree_", "panel_yy_activite_title_9"});
    w.deliverText<msg::DseChritmasLotteryStart>(
        "result: 0 canfree: true diamond: 70 droplist { droplist { type: 1 id: 1004 count: 1 } droplist { type: 3 count: 1000 } }");
    w.deliverText<msg::DseChritmasLottery>(
        "canfree: true diamond: 70 isstart: true exchanged: true exchanged: false exchanged: false");
    ASSERT_TRUE(ChristmasTreePanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "christmas_tree.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/christmas_tree.png");
}

}  // namespace
}  // namespace kh::test
