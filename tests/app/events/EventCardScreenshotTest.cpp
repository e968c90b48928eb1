// The lucky card flip's board drawn with the placeholder art by the SDL2
// backend (offscreen driver): a deal with two cards turned, the tickets, the
// gems to the next ticket and the best two of the ranking; and the
// anniversary review's sweep dialog of a won stage over the event screen,
// three fights chosen. Each is compared with the committed reference in
// data/. KH_UPDATE_REFERENCE=1 rewrites them.

#include "EventCardWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/events/screens/CardFlipScreens.h"

namespace kh::test {
namespace {

TEST(EventCardScreenshot, TheLuckyFlipBoardWithTwoCardsTurned) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventCardWorld w(std::move(backend));
    w.switchOn(109, "3000|500|0|50|0|1");
    w.text("panel_ActivityXYFP_title", "Lucky Card Flip");
    w.text("panel_ActivityJDGZ_restart", "New deal");
    w.text("panel_ActivityJDGZ_rank", "Ranking");
    w.text("panel_ActivityXYFP_tickets", "Tickets: #0#");
    w.text("panel_ActivityJDGZ_left", "Cards left: #0#");
    w.text("panel_ActivityXYFP_next", "#0# more gems to the next ticket");
    w.text("panel_ActivityXYFP_own_rank", "Your place: #0#   Score: #1#");
    // The server deals small gold packs (item 1001).
    w.table("item.txt", "1001\t\t2\t1\t0\t1\t0\t\t1\t100\t0\t0\t0\t0\t0\ticon_item_gold_s\t\t0\t1\t1\t0\t1\n");
    w.open(109);
    std::string deal = "cardlist {";
    for (int k = 1; k <= 9; ++k) deal += " droplist { type: 1 id: 1001 count: " + std::to_string(k) + " }";
    deal += " }";
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 1 ticketcount: 3 totalcash: 3200 " + deal +
                                           " openedpos: 2 openedpos: 7 realopenedpos: 1 realopenedpos: 2 "
                                           "openedreward { droplist { type: 1 id: 1001 count: 1 } "
                                           "droplist { type: 1 id: 1001 count: 2 } }");
    w.deliverText<msg::DseCenterLuckyCard>(
        "ret: 0 opcode: 5 rankdata { rank: 4 name: 'Me' score: 12 } rankdata { rank: 1 name: 'Ace' score: 90 } "
        "rankdata { rank: 2 name: 'Bo' score: 60 }");
    ASSERT_TRUE(XingYunFanPaiPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "lucky_card_flip.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/lucky_card_flip.png");
}

TEST(EventCardScreenshot, TheReviewsSweepDialogOfAWonStage) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventCardWorld w(std::move(backend));
    w.switchOn(96, "1");
    w.table("threeYearsBattle.txt", "1\tHarbour Patrol\t1\t1\ta\ta\t1\n2\tEscort Line\t1\t1\ta\ta\t1\n");
    w.text("ActivitySZNHG_desc_title", "Anniversary Review");
    w.text("panel_ActivitySZNHG_sweep", "Sweep");
    w.text("panel_ActivitySZNHG_books", "Challenge books: #0#");
    w.text("panel_ActivitySZNHG_sweep_won", "Won: this stage can be swept.");
    w.text("panel_ActivitySZNHG_items", "Event items: #0#");
    w.text("panel_ActivitySZNHG_fight", "Fight");
    w.text("panel_ActivitySZNHG_buy", "Books");
    w.text("panel_ActivitySZNHG_compose", "Combine");
    w.open(96);
    w.deliverText<msg::DseAnniversaryReview>(
        "opt: 1 result: 0 act_info { challenge_books { free_low_challenge: 1 low_buyed_no: 4 } stage_win_list: 1 }");
    auto dialog = ActivitySZNHGSweepPanel::open(1);
    ASSERT_TRUE(dialog);
    dialog->step(2);
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "review_sweep.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/review_sweep.png");
}

}  // namespace
}  // namespace kh::test
