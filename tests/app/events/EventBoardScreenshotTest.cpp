// The dice board drawn with the placeholder art by the SDL2 backend
// (offscreen driver): markers round the board, two taken cells, the marker
// on position 5, two ranking places and four dice left, compared with the
// committed reference in data/. KH_UPDATE_REFERENCE=1 rewrites it.

#include "EventBoardWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/BoardScreens.h"

namespace kh::test {
namespace {

TEST(EventBoardScreenshot, TheDiceBoardWithMarkersAndPlaces) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventBoardWorld w(std::move(backend));
    w.switchOn(74, "1", 0, 1'000'000 + 2 * 86400 + 5 * 3600 + 30 * 60);
    w.text("panel_activity_monopoly_title", "Dice Board");
    w.text("panel_activity_monopoly_score", "Score #0#  Place #1#");
    w.text("panel_activity_monopoly_circle", "Laps: #0#");
    w.text("panel_activity_monopoly_dice", "Dice left: #0#");
    w.text("panel_activity_monopoly_roll", "Roll");
    w.text("panel_activity_monopoly_desc", "Rules");
    w.text("panel_activity_monopoly_empty", "Empty");
    w.text("panel_activity_board_time", "Ends in #0#d #1#h #2#m #3#s");
    std::string pos;
    for (int i = 0; i < 18; ++i) pos += "pos: " + std::to_string(i * 2 + 1 < 30 ? i * 2 + 1 : -1) + " ";
    w.deliverText<msg::DseMillionaire>("cmd: 2 res: 0 count: 4 score: 120 myrank: 2 currpos: 5 circle: 1 " + pos +
                                       "getrewardpos: 1 getrewardpos: 3 "
                                       "data { list { name: 'Admiral Hale' rank: 1 score: 900 } "
                                       "list { name: 'Commander' rank: 2 score: 120 } }");
    ASSERT_TRUE(ActivityMonopolyPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "event_board_monopoly.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/event_board_monopoly.png");
}

}  // namespace
}  // namespace kh::test
