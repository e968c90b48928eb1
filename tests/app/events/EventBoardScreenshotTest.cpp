// The dice board drawn with the placeholder art by the SDL2 backend
// (offscreen driver): markers round the board, two taken cells, the marker
// on position 5, two ranking places and four dice left, compared with the
// committed reference in data/; the lucky robbery's box screen with one box
// claimed, one ready and one short of draws. KH_UPDATE_REFERENCE=1 rewrites them.

#include "EventBoardWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/BoardScreens.h"
#include "app/events/ActivityLuckyRobberySystem.h"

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
    w.text("panel_activity_monopoly_eight", "Eight dice");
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

TEST(EventBoardScreenshot, TheLuckyBoxesClaimedReadyAndShort) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventBoardWorld w(std::move(backend));
    w.table("giftData.txt", "1\t501\t3\t0\t1000\n2\t502\t3\t0\t5000\n3\t503\t3\t0\t20000\n");
    w.text("panel_activity_lucky_robbery_box", "Lucky box");
    w.text("panel_activity_lucky_robbery_box_name", "Box #0#");
    w.text("panel_activity_lucky_robbery_box_need", "Draws #0#/#1#");
    w.text("panel_activity_lucky_robbery_box_draws", "Draws made on this page: #0#");
    w.text("panel_activity_lucky_robbery_box_get", "Claim");
    w.text("panel_activity_lucky_robbery_box_taken", "Claimed");
    // The info without the opener records the draws and opens nothing.
    w.deliverText<msg::DseLuckyRobbery>("opcode: 1 ret: 0 ticketnum: 7 typedata { index: 1 totaltimes: 5 extrarewards: 5 }");
    ASSERT_TRUE(ActivityLuckyRobberyBoxPanel::open(1));
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "event_board_robbery_box.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/event_board_robbery_box.png");
}

}  // namespace
}  // namespace kh::test
