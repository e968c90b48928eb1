// The card-flip events: how each opens (the refit flip on its info reply, the
// lucky flip only on the ranking reply that follows), what the turn replies
// reveal and animate, the prices the screens show, and the toast each
// refused request shows.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "EventCardWorld.h"
#include "app/events/CardFlipSystems.h"
#include "app/events/screens/CardFlipScreens.h"
#include "app/tables/LotteryTables.h"
#include "app/tables/PaperPartTables.h"
#include "engine/Label.h"

using namespace kh;

namespace {

// Shared set-up for both events. The refit event (107) and the lucky event (109) run together, so
// a test can drive either one, and each switch's parameter text carries values that the tests
// check later.
struct CardFlipWorld : test::EventCardWorld {
    CardFlipWorld() {
        // The fields of this text come back as the restart cost (100), the blueprint put in (501)
        // and the blueprint awarded (502); changing them breaks the checks on restartCost, paperid
        // and awardPaperId.
        switchOn(107, "100|501|502");
        // The fourth field, 50, is the lucky restart cost checked further down.
        switchOn(109, "3000|500|0|50|0|1");
        // Row n costs n times 10, so a price read in a test names its row directly: 30 means row
        // 3, 90 means row 9.
        table("modernisationRefitCost.txt",
              "1\t10\ta\n2\t20\ta\n3\t30\ta\n4\t40\ta\n5\t50\ta\n6\t60\ta\n7\t70\ta\n8\t80\ta\n9\t90\ta\n");
        // Empties the record of sent requests, so that the exact lists compared in the tests hold
        // nothing from the set-up.
        clearSent();
    }
    ActivityJDGZSystem& refit() { return ActivityJDGZSystem::instance(); }
    ActivityXYFPSystem& lucky() { return ActivityXYFPSystem::instance(); }
};

// Nine prizes, as the server deals them: 100, 200 ... 900 of the small gold
// pack (item 1001).
const char* kDeal =
    "droplist { type: 1 id: 1001 count: 100 } droplist { type: 1 id: 1001 count: 200 } "
    "droplist { type: 1 id: 1001 count: 300 } droplist { type: 1 id: 1001 count: 400 } "
    "droplist { type: 1 id: 1001 count: 500 } droplist { type: 1 id: 1001 count: 600 } "
    "droplist { type: 1 id: 1001 count: 700 } droplist { type: 1 id: 1001 count: 800 } "
    "droplist { type: 1 id: 1001 count: 900 }";

// Builds the text form of a refit reply. The deal goes inside the data block while ret, opcode and
// opentimes stay outside it; opentimes ends up in freeTimes. Passing empty data gives a successful
// reply with no cards, which leaves the event not started.
std::string refitReply(int opcode, const std::string& data, int ret = 0, int opentimes = 0) {
    return "ret: " + std::to_string(ret) + " opcode: " + std::to_string(opcode) + " opentimes: " +
           std::to_string(opentimes) + " data { " + data + " }";
}

}  // namespace

// Follows the refit board through opening, refresh and both ways of closing. The info reply alone
// decides whether a board is created, so the same empty reply is used to refresh an open board and
// to bring back a closed one.
TEST(EventCardFlip, TheRefitEntryAsksForTheBlueprintsThenTheInfoAndItsReplyOpensTheBoard) {
    CardFlipWorld w;
    w.open(107);
    // The order counts here: the blueprint list is requested before the info, whose request is the
    // one with opcode 1.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePaperList", "DceModernMod"}));
    EXPECT_EQ(w.last<msg::DceModernMod>().opcode(), 1);

    // openedpos, realopenedpos and openedreward are parallel lists matched by index. Position 4
    // was turned first and revealed prize 1 (100); position 7 was second and revealed prize 2
    // (200).
    w.deliverText<msg::DseModernMod>(refitReply(
        1, std::string("paperid: 501 cardlist { ") + kDeal + " } openedpos: 4 openedpos: 7 realopenedpos: 1 "
               "realopenedpos: 2 openedreward { droplist { type: 1 id: 1 count: 100 } droplist { type: 1 id: 1 count: 200 } }",
        0, 2));
    ASSERT_TRUE(JinDaiGaiZhuangPanel::isOpen());
    EXPECT_TRUE(w.refit().OpenPanel);
    EXPECT_TRUE(w.refit().isStarted());
    EXPECT_EQ(w.refit().putPaper, 501);
    EXPECT_EQ(w.refit().freeTimes, 2);
    EXPECT_EQ(w.refit().lastCardsCnt(), 7);
    EXPECT_EQ(w.refit().deal.openedAwards.at(7).count(), 200);
    // isGetten goes by the prize's real position, not by the card that was touched: prize 2 has
    // been won, while 4 is merely the place of a turned card.
    EXPECT_TRUE(w.refit().isGetten(2));
    EXPECT_FALSE(w.refit().isGetten(4));
    // With 7 of 9 cards left, the next turn is the third and takes row 3, hence 30. The two free
    // turns do not lower this figure.
    EXPECT_EQ(w.refit().currentCost(), 30) << "the third turn of the deal";

    // A second info reply refreshes the open board; no second screen.
    w.deliverText<msg::DseModernMod>(refitReply(1, ""));
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
    // The reply carried no card list, and the earlier deal is not kept: each info reply replaces
    // the stored deal.
    EXPECT_FALSE(w.refit().isStarted());

    // Closing clears the flag; the next info reply opens the board again.
    w.refit().closePanel();
    EXPECT_FALSE(JinDaiGaiZhuangPanel::isOpen());
    w.deliverText<msg::DseModernMod>(refitReply(1, ""));
    EXPECT_TRUE(JinDaiGaiZhuangPanel::isOpen());

    // A board closed around the controller (a scene switch clears the screens)
    // still counts as closed: the next info reply opens it again.
    JinDaiGaiZhuangPanel::close();
    // Closing the screen directly leaves OpenPanel set, so the flag alone cannot tell whether a
    // board is showing; a controller trusting it would never reopen the board.
    ASSERT_TRUE(w.refit().OpenPanel);
    w.deliverText<msg::DseModernMod>(refitReply(1, ""));
    EXPECT_TRUE(JinDaiGaiZhuangPanel::isOpen());
}

// The lucky event needs two round trips: the info reply stores the tickets and sends the ranking
// request (opcode 5), and the ranking reply opens the screen.
TEST(EventCardFlip, TheLuckyEntryOpensOnlyOnTheRankingReply) {
    CardFlipWorld w;
    w.open(109);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCenterLuckyCard"}));
    w.clearSent();
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 1 ticketcount: 4 totalcash: 3200");
    EXPECT_FALSE(XingYunFanPaiPanel::isOpen());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCenterLuckyCard"}));
    EXPECT_EQ(w.last<msg::DceCenterLuckyCard>().opcode(), 5);

    // The record with uid 10001 is the player's own. It supplies rank 3 and score 40 and is left
    // out of rankData, so three records give a list of two that starts with Ace.
    w.deliverText<msg::DseCenterLuckyCard>(
        "ret: 0 opcode: 5 rankdata { uid: '10001' rank: 3 name: 'Me' score: 40 } "
        "rankdata { uid: '2' rank: 1 name: 'Ace' score: 90 } rankdata { uid: '3' rank: 2 name: 'Bo' score: 60 }");
    ASSERT_TRUE(XingYunFanPaiPanel::isOpen());
    EXPECT_EQ(w.lucky().rank, 3);
    EXPECT_EQ(w.lucky().score, 40);
    ASSERT_EQ(w.lucky().rankData.size(), 2u);
    EXPECT_EQ(w.lucky().rankData[0].name, "Ace");
    // The ticket count from the earlier info reply must survive the ranking reply, which carries
    // none.
    EXPECT_EQ(w.lucky().activityItemCount, 4);

    // Opening again while it is open refreshes it and asks for no ranking.
    w.clearSent();
    w.open(109);
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 1 ticketcount: 3");
    // The count covers both the request from open and anything the info reply would trigger; a
    // second message here would mean the ranking was asked for again.
    EXPECT_EQ(w.sentCount("DceCenterLuckyCard"), 1) << "only the info request";
    EXPECT_EQ(w.lucky().activityItemCount, 3);

    // A ranking with no records clears the own place.
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 5");
    EXPECT_EQ(w.lucky().rank, 0);
    EXPECT_TRUE(w.lucky().rankData.empty());
}

// The newly turned card is found by comparing the reply's turned positions with those that already
// had a prize, so the order in which replies are delivered matters throughout this test.
TEST(EventCardFlip, TurnsRevealThePrizeAndAnimateTheNewlyTurnedCard) {
    CardFlipWorld w;
    w.open(107);
    w.deliverText<msg::DseModernMod>(refitReply(1, std::string("cardlist { ") + kDeal + " }"));
    // The board exists only once the info reply has arrived, so it is fetched after that. The same
    // board object is then watched while later replies update it.
    auto board = JinDaiGaiZhuangPanel::panel();
    ASSERT_TRUE(board);

    w.deliverText<msg::DseModernMod>(refitReply(
        3, "openedpos: 5 realopenedpos: 1 openedreward { droplist { type: 1 id: 1 count: 100 } }", 0, 1));
    EXPECT_EQ(board->lastAnim, "open");
    EXPECT_EQ(board->lastOpened, 5);
    EXPECT_EQ(w.refit().freeTimes, 1);
    EXPECT_EQ(w.refit().lastCardsCnt(), 8);

    // A turn reply whose turned positions all had prizes animates position 0.
    w.deliverText<msg::DseModernMod>(refitReply(
        3, "openedpos: 5 realopenedpos: 1 openedreward { droplist { type: 1 id: 1 count: 100 } }"));
    // Position 5 already holds its prize from the reply before, so nothing is new and 0 stands for
    // no card.
    EXPECT_EQ(board->lastOpened, 0);

    // Eight turned: the last turn is priced from row 9.
    std::string eight = "realopenedpos: 1 openedreward {";
    // Eight prizes and eight turned positions are sent with a single realopenedpos, so the number
    // of cards left cannot be taken from the real positions.
    for (int p = 1; p <= 8; ++p) eight += " droplist { type: 1 id: 1 count: 1 }";
    eight += " }";
    for (int p = 1; p <= 8; ++p) eight += " openedpos: " + std::to_string(p);
    w.deliverText<msg::DseModernMod>(refitReply(3, eight));
    EXPECT_EQ(w.refit().lastCardsCnt(), 1);
    // One card left means the ninth turn, so row 9 gives 90.
    EXPECT_EQ(w.refit().currentCost(), 90);

    // The lucky turn whose real position is 9 is critical, wherever it was turned.
    w.open(109);
    w.deliverText<msg::DseCenterLuckyCard>(std::string("ret: 0 opcode: 1 cardlist { ") + kDeal + " }");
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 5");
    auto lucky = XingYunFanPaiPanel::panel();
    ASSERT_TRUE(lucky);
    // Both positions are new to this board, and the later one, 6, is animated. Its partner in
    // realopenedpos is 9, which makes the turn critical, and its prize is the 900.
    w.deliverText<msg::DseCenterLuckyCard>(
        std::string("ret: 0 opcode: 3 cardlist { ") + kDeal +
        " } openedpos: 2 openedpos: 6 realopenedpos: 4 realopenedpos: 9 "
        "openedreward { droplist { type: 1 id: 1 count: 400 } droplist { type: 1 id: 1 count: 900 } }");
    EXPECT_EQ(lucky->lastAnim, "open");
    EXPECT_EQ(lucky->lastOpened, 6);
    EXPECT_TRUE(lucky->lastCritical);
    EXPECT_EQ(w.lucky().deal.openedAwards.at(6).count(), 900);
}

// A restart must drop the old prizes along with the old cards; leftovers would raise the price of
// the next turn and hide the next turned card.
TEST(EventCardFlip, ANewRefitDealForgetsThePreviousDealsTurns) {
    CardFlipWorld w;
    w.open(107);
    w.deliverText<msg::DseModernMod>(refitReply(
        1, std::string("cardlist { ") + kDeal + " } openedpos: 3 realopenedpos: 1 "
               "openedreward { droplist { type: 1 id: 1 count: 100 } }"));
    ASSERT_EQ(w.refit().lastCardsCnt(), 8);
    // The restart reply (opcode 4) lists cards but no turned positions, so the count returns from
    // 8 to 9.
    w.deliverText<msg::DseModernMod>(refitReply(4, std::string("cardlist { ") + kDeal + " }"));
    EXPECT_EQ(JinDaiGaiZhuangPanel::panel()->lastAnim, "restart");
    EXPECT_EQ(w.refit().lastCardsCnt(), 9);
    EXPECT_EQ(w.refit().currentCost(), 10) << "a fresh deal's first turn costs row 1";
    EXPECT_FALSE(w.refit().isGetten(1));
    // Turning position 3 of the new deal is recognised as the new card.
    w.deliverText<msg::DseModernMod>(refitReply(
        3, "openedpos: 3 realopenedpos: 2 openedreward { droplist { type: 1 id: 1 count: 200 } }"));
    // Had the old deal's prize at position 3 been kept, this turn would look already known and
    // lastOpened would be 0.
    EXPECT_EQ(JinDaiGaiZhuangPanel::panel()->lastOpened, 3);
}

// Checks the requests without any reply delivered, so the blueprint and the costs here come from
// the switch's parameter text.
TEST(EventCardFlip, StartingWithTheBlueprintAsksForTheBlueprintsAgain) {
    CardFlipWorld w;
    w.refit().sendStart(true);
    // The start request goes out before the blueprint list is asked for again. Starting without
    // the blueprint sends paperid 0 and leaves the list alone.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceModernMod", "DcePaperList"}));
    EXPECT_EQ(w.last<msg::DceModernMod>().opcode(), 2);
    EXPECT_EQ(w.last<msg::DceModernMod>().paperid(), 501);
    w.clearSent();
    w.refit().sendStart(false);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceModernMod"}));
    EXPECT_EQ(w.last<msg::DceModernMod>().paperid(), 0);
    w.refit().sendOpenItem(4);
    EXPECT_EQ(w.last<msg::DceModernMod>().pos(), 4);
    EXPECT_EQ(w.refit().restartCost(), 100);
    EXPECT_EQ(w.refit().awardPaperId(), 502);
    EXPECT_EQ(w.lucky().restartCost(), 50);
}

// A table row above the charged sum sets the next goal; when there is none, the goal is the next
// multiple of step counted from base. For 3700 that is 700 past the base, 200 into a step of 500,
// leaving 300.
TEST(EventCardFlip, GemsToTheNextTicket) {
    struct Case {
        const char* table;
        long long charged, base, step, expected;
    };
    const Case cases[] = {
        {"", 3200, 3000, 500, 300},          // below base + step
        {"", 3700, 3000, 500, 300},          // 500 - 200
        {"", 3500, 3000, 500, 500},          // exactly on a step
        {"1\ta\t100\t1\n2\ta\t300\t1\n", 30, 3000, 500, 70},   // the first row above
        {"1\ta\t100\t1\n2\ta\t300\t1\n", 100, 3000, 500, 200}, // a row reached exactly
        {"", 3600, 3000, 0, 0},              // no step: nothing further to count, no division by zero
    };
    for (const auto& c : cases) {
        // Each case gets its own world and loads its table even when the text is empty, so rows
        // from one case do not decide the next.
        CardFlipWorld w;
        w.table("luckyRecharge.txt", c.table);
        EXPECT_EQ(ActivityXYFPSystem::nextCostFor(c.charged, c.base, c.step), c.expected)
            << c.charged << " " << c.base << " " << c.step;
    }
}

// The same ret can mean different things per opcode, so the cases pair them: for event 109, ret 5
// gives one text on a turn (opcode 3) and another on a restart (opcode 4).
TEST(EventCardFlip, RefusedRepliesShowTheirTextAndKeepTheState) {
    struct Case {
        int event;  // 107 or 109
        int opcode, ret;
        const char* toast;
    };
    const Case cases[] = {
        {107, 1, 7, "panel_ActivityJDGZ_error1"},
        {107, 2, 1, "panel_ActivityJDGZ_error1"},
        {107, 2, 4, "panel_ActivityJDGZ_error2"},
        {107, 3, 1, "panel_ActivityJDGZ_error1"},
        {107, 3, 3, "panel_ActivityJDGZ_error2"},
        {107, 3, 5, "panel_ActivityJDGZ_error3"},
        {107, 3, 9, "panel_ActivityJDGZ_error2"},
        {107, 4, 5, "panel_ActivityJDGZ_error3"},
        {107, 4, 2, "panel_ActivityJDGZ_error2"},
        {109, 1, 2, "panel_activity_recharge_gift_error_2"},
        {109, 2, 1, "panel_activity_recharge_gift_error_2"},
        {109, 2, 3, "panel_ShipsDetailpanelB_lock_fail"},
        {109, 3, 5, "panel_ActivityXYFP_error_1"},
        {109, 3, 3, "panel_ShipsDetailpanelB_lock_fail"},
        {109, 4, 5, "panel_raceship_tip_1"},
        {109, 4, 8, "panel_ShipsDetailpanelB_lock_fail"},
        {109, 5, 1, "panel_activity_recharge_gift_error_2"},
    };
    for (const auto& c : cases) {
        CardFlipWorld w;
        w.open(c.event);
        // The lucky reply has its card list at the top level, unlike the refit reply. Both
        // refusals carry a card on purpose: if a handler stored the deal before checking ret,
        // isStarted would turn true.
        const std::string failed = "ret: " + std::to_string(c.ret) + " opcode: " + std::to_string(c.opcode) +
                                   " cardlist { droplist { type: 1 id: 1 count: 1 } }";
        if (c.event == 107)
            w.deliverText<msg::DseModernMod>(refitReply(c.opcode, "cardlist { droplist { type: 1 id: 1 count: 1 } }", c.ret));
        else
            w.deliverText<msg::DseCenterLuckyCard>(failed);
        // Comparing the whole list also catches a second toast for the same refusal.
        EXPECT_EQ(w.toasts(), (std::vector<std::string>{test::english(c.toast)})) << c.event << " " << c.opcode << " " << c.ret;
        EXPECT_FALSE(w.refit().isStarted() || w.lucky().isStarted()) << "a refused reply stores nothing";
        EXPECT_FALSE(JinDaiGaiZhuangPanel::isOpen() || XingYunFanPaiPanel::isOpen());
        // The request sent by open leaves the player waiting, so a refusal has to end the wait
        // just as a success does.
        EXPECT_FALSE(w.waiting()) << "the loading frame is down";
    }
}

// A turned card shows its prize as the player reads it: an item by its name
// (the server deals the small gold pack), an amount by the amount's name,
// each with its count; a card still face down shows "?".
TEST(EventCardFlip, ATurnedCardNamesItsPrize) {
    CardFlipWorld w;
    w.table("item.txt", "1001\t\t2\t1\t0\t1\t0\t\t1\t100\t0\t0\t0\t0\t0\ticon_item_gold_s\t\t0\t1\t1\t0\t1\n");
    w.open(109);
    // The ranking reply is enough to open the board, even with no info reply before it.
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 5");
    auto board = XingYunFanPaiPanel::panel();
    ASSERT_TRUE(board);
    // The face shows the reward from openedreward, not the dealt card: position 1 reads x2
    // although the first dealt prize has a count of 100. Types 3 and 14 are amounts and need no
    // item id.
    w.deliverText<msg::DseCenterLuckyCard>(
        std::string("ret: 0 opcode: 3 cardlist { ") + kDeal +
        " } openedpos: 1 openedpos: 4 openedpos: 8 realopenedpos: 1 realopenedpos: 2 realopenedpos: 3 "
        "openedreward { droplist { type: 1 id: 1001 count: 2 } droplist { type: 3 id: 0 count: 300 } "
        "droplist { type: 14 id: 0 count: 50 } }");
    // Card 2 stays face down although 2 appears among the real positions, because a face is chosen
    // by the position that was turned.
    const std::pair<int, const char*> cards[] = {
        {1, "Small Gold Pack x2"}, {4, "Gold x300"}, {8, "Oil x50"}, {2, "?"}};
    for (const auto& [pos, line] : cards) {
        auto* label = dynamic_cast<engine::Label*>(
            board->layout->findPath("board/card_" + std::to_string(pos) + "/txt_prize").get());
        ASSERT_NE(label, nullptr) << pos;
        EXPECT_EQ(label->getString(), line) << pos;
    }
}

// Walks the lucky board from undealt to dealt by tapping, checking that a tap sends the right
// opcode: 2 to start, 3 to turn, 4 to restart.
TEST(EventCardFlip, TheBoardsButtonsSendTheTurnsAndDeals) {
    CardFlipWorld w;
    // Loads the real screen texts, since the toast below is compared with its English wording.
    test::loadShippedScreenTexts();
    w.open(109);
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 1");
    w.deliverText<msg::DseCenterLuckyCard>("ret: 0 opcode: 5");
    auto board = XingYunFanPaiPanel::panel();
    ASSERT_TRUE(board);
    // Visibility is read on the buttons' parents, because the board hides the node around a
    // button; testing the button itself could miss that.
    EXPECT_TRUE(board->button("btn_start")->getParent()->isVisible());
    EXPECT_FALSE(board->button("btn_restart")->getParent()->isVisible());
    w.clearSent();
    // Nothing is dealt: a card does not turn, and says why.
    test::cardTap(board->card(3));
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"Deal the cards first."}));
    test::cardTap(board->button("btn_start"));
    EXPECT_EQ(w.last<msg::DceCenterLuckyCard>().opcode(), 2);
    // The dealt cards in this reply are what hide the start button and let a card be turned.
    w.deliverText<msg::DseCenterLuckyCard>(std::string("ret: 0 opcode: 2 ticketcount: 5 cardlist { ") + kDeal + " }");
    EXPECT_EQ(board->lastAnim, "start");
    EXPECT_FALSE(board->button("btn_start")->getParent()->isVisible());
    w.clearSent();
    test::cardTap(board->card(3));
    EXPECT_EQ(w.last<msg::DceCenterLuckyCard>().opcode(), 3);
    EXPECT_EQ(w.last<msg::DceCenterLuckyCard>().pos(), 3);
    // The turn's reply has not been delivered yet, and the restart request still goes out.
    test::cardTap(board->button("btn_restart"));
    EXPECT_EQ(w.last<msg::DceCenterLuckyCard>().opcode(), 4);
}
