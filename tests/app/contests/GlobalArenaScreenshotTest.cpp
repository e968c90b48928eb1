// The global arena's main screen drawn with the placeholder art by the SDL2
// backend (offscreen driver): the player's score, division and rank, the
// contest week, the leading players and the screen's actions, compared with
// the committed reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "CrossServerTestWorld.h"
#include "ScreenshotCompare.h"
#include "ScopedTimeZone.h"
#include "TestPaths.h"
#include "app/contests/screens/GlobalArenaScreens.h"

namespace kh::test {
namespace {

TEST(GlobalArenaScreenshot, TheMainScreen) {
    ScopedTimeZone tz("UTC");
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CrossServerTestWorld w(std::move(backend));
    GuiManager::initStart();
    ServerClock::instance().setServerTime(1798300800 + 3 * 86400);  // a Wednesday
    w.arena().openGlobalAreanPanel();
    w.deliver<msg::DseRobGoldOp>(
        "op_type: 0 res: 0 score: 120 lv_seg_id: 2 worshiped: false "
        "rank_list { name: \"Tidewatch\" level: 32 score: 480 region: 2 } "
        "rank_list { name: \"Harbourmaster\" level: 28 score: 350 region: 3 } "
        "rank_list { name: \"Commander\" level: 12 score: 120 region: 1 }");
    w.deliver<msg::DseRobGoldOp>("op_type: 9 res: 0 score: 120 rank: 3 "
                                 "rank_list { name: \"Tidewatch\" level: 32 score: 480 region: 2 } "
                                 "rank_list { name: \"Harbourmaster\" level: 28 score: 350 region: 3 } "
                                 "rank_list { name: \"Commander\" level: 12 score: 120 region: 1 }");
    ASSERT_TRUE(GuardGlobalAreanPanel::isOpen());
    GuardGlobalAreanPanel::refresh();
    ASSERT_FALSE(w.waiting());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "guard_global_arean_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/guard_global_arean_panel.png");
}

}  // namespace
}  // namespace kh::test
