// The lucky robbery and the retrieval of missed rewards: draws start their
// board run where the page's last draw stopped and the gem page adds its
// gold; a repeated draw shows its rewards at once; boxes and the exchange
// counts follow each reply; the retrieval list shows the entries the player
// may claim and its red dot goes out once each is claimed twice.

#include <fstream>

#include "CampaignFake.h"
#include "../EventBoardWorld.h"
#include "../../client/ProductionReplies.h"
#include "../EventActivities.h"
#include "ActivityEntryTaps.h"
#include "app/events/ActivityLuckyRobberySystem.h"
#include "app/events/ActivityRetrieveSystem.h"
#include "app/events/screens/BoardScreens.h"
#include "app/ports/activities/ActivityWindowArmed.h"
#include "app/ports/events/RecoveryListChanged.h"
#include "TouchPress.h"
#include "FleetFake.h"
#include "app/base/ScreenRows.h"

namespace kh::test {
namespace {

// The tests below rest on these numbers. Type 1 has 5 draws, last stopped at 4 and has claimed the
// box at 5; type 2 has 2 draws, last stopped at 9 and has claimed nothing. The extrarewards are
// draw thresholds, not box numbers: 5 means box 2 of type 1.
const char* kRobberyInfo =
    "opcode: 1 ret: 0 ticketnum: 7 totalcash: 30 "
    "typedata { index: 1 luckyvalue: 10 totaltimes: 5 prewrewardid: 4 extrarewards: 5 } "
    "typedata { index: 2 luckyvalue: 20 totaltimes: 2 prewrewardid: 9 }";

// Opens the robbery screen the way a player does, by the entry and the info reply, so a test
// starts with the screen open and the counts above stored.
struct RobberyRun {
    RobberyRun() {
        w.text("panel_activity_lucky_robbery_30", "gold #0#");
        // Sent messages are cleared before the tap and not after it, so the first test can still
        // read what the opener asked for.
        w.clearSent();
        test::openActivityEntry(110);
        w.deliverText<msg::DseLuckyRobbery>(kRobberyInfo);
    }
    // Declared after the constructor but built before its body runs, so the world is ready for the
    // calls there. It ends with the run, which gives each loop pass its own world.
    EventBoardWorld w;
};

TEST(EventBoardRobbery, TheOpenerAsksForTheBagAndTheInfoWhichOpensTheScreen) {
    RobberyRun run;
    // The lists are compared whole, so the order of the two requests and the absence of a third
    // are checked too.
    EXPECT_EQ(run.w.sent(), (std::vector<std::string>{"DcePropList", "DceLuckyRobbery"}));
    ASSERT_TRUE(ActivityLuckyRobberyPanel::isOpen());
    auto& r = ActivityLuckyRobberySystem::instance();
    // The reply that opens the screen also uses up the request to open it.
    EXPECT_FALSE(r.ifOpenPanel);
    ASSERT_TRUE(r.luckyParams && r.gemParams);
    EXPECT_EQ(r.luckyParams->prewrewardid, 4);
    EXPECT_EQ(r.params.ticketnum, 7);
    EXPECT_TRUE(r.ifGetBoxIndex(1, 2)) << "box 2 of type 1 stands at 5";
    // Five draws are enough for box 1, but it is not claimed: this call answers whether a box was
    // taken, not whether it was reached.
    EXPECT_FALSE(r.ifGetBoxIndex(1, 1));
    EXPECT_FALSE(r.ifGetBoxIndex(2, 1));
    EXPECT_FALSE(r.ifGetBoxIndex(1, 9)) << "no such box";
}

TEST(EventBoardRobbery, DrawsStartAtTheirPagesLastStopAndTheGemPageAddsGold) {
    struct Case {
        int type, times;
        int start;
        const char* gold;  // nullptr: no gold toast
    };
    // The starts 4 and 9 are the stops from the info reply. The gem page gives 20 gold a draw, so
    // five draws make 100, and page 1 gives no gold.
    const Case cases[] = {{1, 1, 4, nullptr}, {1, 5, 4, nullptr}, {2, 1, 9, "gold 20"}, {2, 5, 9, "gold 100"}};
    for (const auto& c : cases) {
        RobberyRun run;
        // The reply brings the new stop, 12, together with the draw. The board run has to take its
        // start from the stored stop before this one replaces it, or it would begin where it
        // should end.
        std::string reply = "opcode: 2 ret: 0 index: " + std::to_string(c.type) + " times: " + std::to_string(c.times) +
                            " typedata { index: " + std::to_string(c.type) + " prewrewardid: 12 } ";
        // One rewardid for each draw: five draws give 10 to 14.
        for (int i = 0; i < c.times; ++i) reply += "rewardid: " + std::to_string(10 + i) + " ";
        // The drop is 100 in each case while the expected gold is 20 or 100, so the toast's amount
        // has to follow the number of draws and not this drop.
        reply += "robreward { droplist { type: 3 id: 0 count: 100 } }";
        run.w.deliverText<msg::DseLuckyRobbery>(reply);
        auto p = ActivityLuckyRobberyPanel::panel();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->lastStart, c.start) << c.type << "x" << c.times;
        if (c.gold)
            EXPECT_TRUE(run.w.toasted(c.gold)) << c.type << "x" << c.times;
        else
            EXPECT_FALSE(run.w.toasted("gold 0")) << c.type << "x" << c.times;
        const auto& r = ActivityLuckyRobberySystem::instance();
        EXPECT_EQ((c.type == 1 ? r.luckyParams : r.gemParams)->prewrewardid, 12) << "the next run starts where this stopped";
        // The five-draw window belongs to a draw of five on either page and stays shut for a
        // single one.
        EXPECT_EQ(ActivityLuckyRobberyFivePanel::isOpen(), c.times == 5);
    }
}

TEST(EventBoardRobbery, ARepeatedDrawShowsItsRewardsAtOnceAndTheNextOneRunsAgain) {
    RobberyRun run;
    auto& r = ActivityLuckyRobberySystem::instance();
    // The flag is set by hand here and holds for one draw: the first reply clears it, so the
    // second runs the board again.
    r.directShow = true;
    // Earlier campaign calls are dropped so that the count below sees this draw's chest window
    // alone.
    CampaignFake::instance().calls.clear();
    run.w.deliverText<msg::DseLuckyRobbery>("opcode: 2 ret: 0 index: 1 times: 1 rewardid: 3 robreward { droplist { type: 3 count: 5 } }");
    EXPECT_FALSE(r.directShow);
    EXPECT_EQ(CampaignFake::instance().count("openChest"), 1) << "the chest window, page 1";
    EXPECT_EQ(ActivityLuckyRobberyPanel::panel()->lastDraw, "") << "no board run";
    run.w.deliverText<msg::DseLuckyRobbery>("opcode: 2 ret: 0 index: 1 times: 1 rewardid: 6");
    EXPECT_NE(ActivityLuckyRobberyPanel::panel()->lastDraw, "") << "the next draw runs the board";
}

TEST(EventBoardRobbery, BoxesShopsAndFailuresFollowTheReplies) {
    RobberyRun run;
    auto& r = ActivityLuckyRobberySystem::instance();
    // The reply lists the thresholds claimed so far, the old 5 and the new 1, and the 1 is what
    // marks box 1 of type 1.
    run.w.deliverText<msg::DseLuckyRobbery>("opcode: 3 ret: 0 index: 1 extraindex: 1 typedata { index: 1 extrarewards: 1 extrarewards: 5 }");
    EXPECT_TRUE(run.w.toasted(english("ui_world_battle_get_suc")));
    EXPECT_TRUE(r.ifGetBoxIndex(1, 1));

    // A shop reply nobody asked for changes nothing.
    run.w.deliverText<msg::DseLuckyRobberyShop>("opcode: 1 ret: 0 data { index: 1 buytimes: 2 }");
    EXPECT_TRUE(r.shopData.empty());
    // The shop type set here and the request below make the next shop reply a wanted one; the same
    // kind of reply was ignored just before.
    r.openShopType = 1;
    r.requestShopData();
    run.w.deliverText<msg::DseLuckyRobberyShop>("opcode: 1 ret: 0 data { index: 1 buytimes: 2 } data { index: 2 buytimes: 1 }");
    ASSERT_TRUE(ActivityLuckyRobberyExchangePanel::isOpen());
    EXPECT_EQ(r.boughtTimes(2), 1);
    // The exchange reply replaces the stored rows instead of merging into them, so row 2, bought
    // once before, reads 0 when the reply leaves it out.
    r.requestShopDataExchange(1, 1);
    run.w.deliverText<msg::DseLuckyRobberyShop>("opcode: 2 ret: 0 data { index: 1 buytimes: 3 }");
    EXPECT_TRUE(run.w.toasted(english("panel_activity_czddh_show_txt_0")));
    EXPECT_EQ(r.boughtTimes(1), 3);
    EXPECT_EQ(r.boughtTimes(2), 0) << "a row missing from the reply counts as never bought";
    EXPECT_EQ(ActivityLuckyRobberySystem::getLimitCountByIndex(1), 3);

    // The failing reply below carries a ticketnum of 0. Storing it before checking the result
    // would wipe the player's 7 tickets on screen.
    const auto tickets = r.params.ticketnum;
    run.w.deliverText<msg::DseLuckyRobbery>("opcode: 2 ret: 9 ticketnum: 0");
    EXPECT_TRUE(run.w.toasted(english("panel_activity_lucky_robbery_res_9")));
    EXPECT_EQ(r.params.ticketnum, tickets) << "a failure keeps the counts";
    // Silence can only be seen by comparing the number of toasts before and after the reply.
    const auto before = run.w.toasts().size();
    run.w.deliverText<msg::DseLuckyRobbery>("opcode: 2 ret: 10");
    EXPECT_EQ(run.w.toasts().size(), before) << "code 10 shows nothing";

    // A type row of an unknown cost type is logged and stored nowhere.
    run.w.deliverText<msg::DseLuckyRobbery>("opcode: 1 ret: 0 typedata { index: 3 luckyvalue: 99 }");
    // Rows of type 1 and type 2 have a place each. A row of type 3 must not fall through to either
    // of them.
    EXPECT_NE(r.luckyParams->luckyvalue, 99);
    EXPECT_NE(r.gemParams->luckyvalue, 99);
}

// The box screen of a page: each box by the draws made on its type against
// its threshold, claimed boxes marked; a tap claims that box of that type,
// and the box reply redraws the screen. A box short of draws keeps its button
// (the server refuses it) and a refusal changes nothing.
TEST(EventBoardRobbery, TheBoxScreenShowsEachBoxByItsDrawsAndClaimsTheTappedOne) {
    using Box = ActivityLuckyRobberyBoxPanel::Box;
    struct Case {
        int page;
        std::vector<Box> boxes;  // type 1: 5 draws, its box at 5 claimed; type 2: 2 draws
        int tap;                 // the box tapped
    };
    // On page 1 the 5 draws reach box 1, box 2 is already claimed and box 3 needs more. On page 2
    // the 2 draws reach box 1 only, and the tap goes to box 2 to show that a box short of draws
    // still sends its request.
    const Case cases[] = {{1, {Box::Ready, Box::Claimed, Box::Short}, 1}, {2, {Box::Ready, Box::Short}, 2}};
    for (const auto& c : cases) {
        RobberyRun run;
        auto robbery = ActivityLuckyRobberyPanel::panel();
        ASSERT_TRUE(robbery);
        robbery->showPage(c.page);
        run.w.frame();
        ASSERT_TRUE(test::pressButton(robbery->layout->findPath("btn_box").get()));
        auto p = ActivityLuckyRobberyBoxPanel::panel();
        ASSERT_TRUE(p) << "page " << c.page;
        EXPECT_EQ(p->type, c.page) << "the page's draw type";
        // The count is asserted before the loop, so the rows looked up there match the expected
        // boxes one to one.
        ASSERT_EQ(ActivityLuckyRobberySystem::boxCount(p->type), static_cast<int>(c.boxes.size()));
        run.w.frame();
        // Boxes and rows count from 1 and the expected vector from 0, hence the k - 1.
        for (std::size_t k = 1; k <= c.boxes.size(); ++k) {
            const int box = static_cast<int>(k);
            const auto at = "page " + std::to_string(c.page) + " box " + std::to_string(box);
            EXPECT_EQ(p->boxState(box), c.boxes[k - 1]) << at;
            auto* get = screen::rowNode(p->list(), box, "btn_get");
            auto* taken = screen::rowNode(p->list(), box, "hav_flag");
            ASSERT_TRUE(get && taken) << at;
            // The button and the flag exclude each other: Ready and Short both show the button,
            // Claimed shows the flag.
            EXPECT_EQ(get->isVisible(), c.boxes[k - 1] != Box::Claimed) << at;
            EXPECT_EQ(taken->isVisible(), c.boxes[k - 1] == Box::Claimed) << at;
        }

        run.w.clearSent();
        ASSERT_TRUE(test::pressButton(screen::rowNode(p->list(), c.tap, "btn_get")));
        ASSERT_EQ(run.w.sent(), std::vector<std::string>{"DceLuckyRobbery"});
        const auto& q = run.w.last<msg::DceLuckyRobbery>();
        EXPECT_EQ(q.opcode(), 3);
        EXPECT_EQ(q.index(), c.page);
        // The request names the box by its place, while the replies name claimed boxes by their
        // threshold.
        EXPECT_EQ(q.extraindex(), c.tap);

        // A refusal keeps the box as it was; the grant marks it claimed.
        const auto before = p->boxState(c.tap);
        run.w.deliverText<msg::DseLuckyRobbery>("opcode: 3 ret: 4 index: " + std::to_string(c.page));
        EXPECT_TRUE(run.w.toasted(english("panel_activity_lucky_robbery_res_4")));
        EXPECT_EQ(p->boxState(c.tap), before);
        // The grant has to list the threshold of the tapped box, so its place is turned into one
        // here, and a box without a threshold stops the test before the value is read.
        const auto threshold = ActivityLuckyRobberySystem::boxThreshold(c.page, c.tap);
        ASSERT_TRUE(threshold);
        // The box screen stays open through the grant, and its state has to follow the new row: on
        // page 2 box 2 goes straight from Short to Claimed.
        run.w.deliverText<msg::DseLuckyRobbery>("opcode: 3 ret: 0 index: " + std::to_string(c.page) +
                                                " typedata { index: " + std::to_string(c.page) +
                                                " totaltimes: 10 extrarewards: " + std::to_string(*threshold) + " }");
        EXPECT_TRUE(run.w.toasted(english("ui_world_battle_get_suc")));
        EXPECT_EQ(p->boxState(c.tap), Box::Claimed);
        // The row's nodes are looked up again after a frame, since the redraw may have replaced
        // the ones found in the loop.
        run.w.frame();
        EXPECT_TRUE(screen::rowNode(p->list(), c.tap, "hav_flag")->isVisible()) << "the row redrawn";
        EXPECT_FALSE(screen::rowNode(p->list(), c.tap, "btn_get")->isVisible());
    }
}

// The rules window of a page: the recharge still needed for the next tickets
// (from the recharge counted by the last reply) and the cells of that page's
// board only, rare cells marked.
TEST(EventBoardRobbery, TheRulesWindowShowsThePagesBoardAndTheRechargeToTheNextTickets) {
    struct Case {
        int page;
        std::vector<std::string> lines;     // shown, in order
        std::vector<std::string> notShown;  // the other page's cells
    };
    // The info reply counted a recharge of 30 and the first step of the table below is 100, so 70
    // is still needed. Recharge is shared by the pages, so both show the same rest.
    const Case cases[] = {
        {1, {"rest 70", "cell 1", "rare 2"}, {"cell 3"}},
        {2, {"rest 70", "cell 3"}, {"cell 1", "rare 2"}},
    };
    for (const auto& c : cases) {
        RobberyRun run;
        for (const char* k : {"panel_activity_lucky_robbery_desc_text", "panel_activity_lucky_robbery_desc"}) run.w.text(k, "rules");
        run.w.text("panel_activity_lucky_robbery_desc_rest", "rest #0#");
        run.w.text("panel_activity_lucky_robbery_desc_cell", "cell #0#");
        run.w.text("panel_activity_lucky_robbery_desc_rare", "rare #0#");
        // In these rows the fifth column marks a rare cell and the sixth gives the page: cell 1 is
        // plain and cell 2 rare on page 1, cell 3 is plain on page 2.
        run.w.table("LuckyRobberyData.txt", "1\t0\t0\t10\t0\t1\t\t\n2\t0\t0\t10\t1\t1\t\t\n3\t0\t0\t10\t0\t2\t\t\n");
        run.w.table("LuckyRobberyRecharge.txt", "1\t100\t0\t1\n2\t300\t0\t2\n3\t-1\t500\t2\n");
        auto robbery = ActivityLuckyRobberyPanel::panel();
        ASSERT_TRUE(robbery);
        robbery->showPage(c.page);
        run.w.frame();
        ASSERT_TRUE(test::pressButton(robbery->layout->findPath("btn_desc").get()));
        auto desc = ActivityLuckyRobberyDescPanel::panel();
        ASSERT_TRUE(desc) << "page " << c.page;
        EXPECT_EQ(desc->type, c.page);
        // The search for a line starts where the previous one ended, so the lines must appear in
        // the listed order and not merely somewhere in the text.
        std::size_t at = 0;
        for (const auto& line : c.lines) {
            const auto found = desc->body.find(line, at);
            ASSERT_NE(found, std::string::npos) << "page " << c.page << ": " << line << " in\n" << desc->body;
            at = found + line.size();
        }
        for (const auto& line : c.notShown)
            EXPECT_EQ(desc->body.find(line), std::string::npos) << "page " << c.page << ": " << line;
    }
}

// With the shipped texts and boards, each page's rules (the rules, the
// recharge still needed and every cell of the board) stay inside the
// window's text box, below its title.
TEST(EventBoardRobbery, TheRulesOfEachPageFitTheirBoxUnderTheTitle) {
    // Reads a table from the source tree and leaves out its first two lines, so what is handed to
    // the world starts at the third line, in the same form as the rows written by hand above.
    auto shipped = [](const char* file) {
        std::ifstream in(std::string(kh::test::sourceDir()) + "/res/config/" + file);
        std::string line, rows;
        for (int n = 0; std::getline(in, line); ++n)
            if (n >= 2) rows += line + "\n";
        return rows;
    };
    for (int page : {1, 2}) {
        RobberyRun run;
        run.w.table("LuckyRobberyData.txt", shipped("LuckyRobberyData.txt"));
        auto robbery = ActivityLuckyRobberyPanel::panel();
        ASSERT_TRUE(robbery);
        robbery->showPage(page);
        run.w.frame();
        ASSERT_TRUE(test::pressButton(robbery->layout->findPath("btn_desc").get()));
        auto desc = ActivityLuckyRobberyDescPanel::panel();
        ASSERT_TRUE(desc) << "page " << page;
        // The window gets a frame before its boxes are measured.
        run.w.frame();
        const auto* body = dynamic_cast<const engine::Label*>(desc->layout->findPath("txt_body").get());
        const auto* title = desc->layout->findPath("txt_title").get();
        ASSERT_TRUE(body && title);
        const auto box = body->getDimensions();
        // The text is measured with the label's own font and wrapped at the width of its box, so
        // the height is what the rules really need and can be held against the height the box has.
        const auto drawn = engine::Label::measure(body->getString(), body->getFont().file, body->getFont().size, box.width);
        EXPECT_LE(drawn.height, box.height) << "page " << page << ": the rules run past their box\n" << body->getString();
        // Y grows upwards, so the top edge of the body has to lie at or below the bottom edge of
        // the title.
        EXPECT_LE(body->getBoundingBox().getMaxY(), title->getBoundingBox().getMinY()) << "page " << page;
    }
}

// The gifts of the boxes stand in box order in the type row; a box beyond them has none.
TEST(EventBoardRobbery, EachBoxHasTheGiftOfItsPlace) {
    EventBoardWorld w;
    struct Case {
        int type, box, gift;
    };
    // 0 stands for no gift. Type 1 has three gifts, so box 4 gets 0; type 2 has one, so box 2 gets
    // 0; types 3 and 9 have none at all.
    const Case cases[] = {{1, 1, 501}, {1, 3, 503}, {1, 4, 0}, {2, 1, 7}, {2, 2, 0}, {3, 1, 0}, {9, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ActivityLuckyRobberySystem::boxGiftId(c.type, c.box), c.gift) << c.type << "/" << c.box;
}

TEST(EventBoardRetrieve, TheListShowsWhatThePlayerMayClaimAndTheDotFollowsTheClaims) {
    EventBoardWorld w;
    // The level decides which entries are offered: at 20 entry 1 is listed and entry 3 is not.
    w.level(20);
    auto& r = ActivityRetrieveSystem::instance();
    w.clearSent();
    dispatchGameEvent(ports::ActivityWindowArmed{});  // the general window asks for its pages
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLogOffRecoveryOp"});
    // Entry 2 has no drops and is not stored at all, while entry 3 is stored but hidden by its
    // level. That is why params holds two entries and the gift list one.
    w.deliverText<msg::DseLogOffRecoveryOp>(
        "opt: 0 result: 0 recoveryday: 2 "
        "recovery_item_list { id: 1 state: 0 droplist { droplist { type: 3 id: 0 count: 100 } } } "
        "recovery_item_list { id: 2 state: 0 } "
        "recovery_item_list { id: 3 state: 0 droplist { droplist { type: 3 id: 0 count: 50 } } }");
    EXPECT_FALSE(w.waiting());
    ASSERT_EQ(r.params.size(), 2u) << "an entry without drops is dropped";
    EXPECT_EQ(r.recallDays, 2);
    ASSERT_EQ(r.getGiftList().size(), 1u) << "entry 3 is for level 90";
    EXPECT_EQ(r.getGiftList()[0].costCoin, 100);
    EXPECT_TRUE(r.getIfRedPot());
    EXPECT_EQ(EventActivities::instance().heard.of<ports::RecoveryListChanged>().size(), 1u)
        << "the welfare window's retrieval page redraws";

    // The first argument is the kind of claim, which the reply repeats as opt, and the second is
    // the entry. The reply names no entry, so the system has to remember which one was asked for.
    r.requestRetrieve(1, 1);
    // Clearing the fleet's calls leaves the drops window of this claim as the one counted below.
    w.fleet->calls.clear();
    w.deliverText<msg::DseLogOffRecoveryOp>("opt: 1 result: 0 drop_list { droplist { type: 3 id: 0 count: 100 } }");
    EXPECT_EQ(r.params[0].state, 1);
    EXPECT_TRUE(r.getIfRedPot()) << "the gem claim is still open";
    EXPECT_EQ(w.fleet->count("DropsWindow"), 1);
    // An entry is claimed in two steps, state 0 to 1 and then to 2, and the dot stays lit at 1.
    // Entry 3 is still at 0 when the dot goes out, so the dot has to use the filtered gift list
    // and not the stored entries.
    r.requestRetrieve(2, 1);
    w.deliverText<msg::DseLogOffRecoveryOp>("opt: 2 result: 0");
    EXPECT_EQ(r.params[0].state, 2);
    EXPECT_FALSE(r.getIfRedPot()) << "entry 3 is hidden, so nothing is left to claim";

    w.deliverText<msg::DseLogOffRecoveryOp>("opt: 1 result: 10");
    EXPECT_TRUE(w.toasted(english("panel_activity_retrieve_res_10")));
    const auto before = w.toasts().size();
    w.deliverText<msg::DseLogOffRecoveryOp>("opt: 1 result: 11");
    EXPECT_EQ(w.toasts().size(), before) << "code 11 shows nothing";
}

}  // namespace
}  // namespace kh::test
