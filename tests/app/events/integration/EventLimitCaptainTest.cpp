// The limited captain recruitment: the bar entry asks for the pieces, the
// ranking and the state in that order and the state opens the screen once;
// the ranking (type 9) fills its rows; a draw tells its captains and adds
// its score; purchases and failures show their texts; the free draw waits a
// day after the last one; a draw of one or ten shows its result screen.

#include <gtest/gtest.h>

#include "../EventGiftWorld.h"
#include "EnglishText.h"
#include "ActivityEntryTaps.h"
#include "HubGiftWorld.h"
#include "TouchPress.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/models/PlayerOptData.h"
#include "engine/Label.h"
#include "arena.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

std::string labelOf(const LimitCaptainGetPanel& p, const char* path) {
    auto* l = dynamic_cast<engine::Label*>(p.node(path));
    return l ? l->getString() : "<none>";
}

TEST(EventLimitCaptain, TheEntryAsksInOrderAndTheStateOpensTheScreenOnce) {
    HubGiftWorld w;
    w.text("panel_limit_captain_place", "Place #0#, score #1#");
    // The row text is taken from the shipped texts and not set by hand as the place text is, so
    // the check on "Points: 1" further down covers the wording players see.
    loadShippedTexts({"panel_ActivityLZDS_points"});
    // Drops whatever the set-up sent. The comparison below is on the whole list, so a message left
    // over from before the tap would fail it.
    w.clearSent();
    test::openActivityEntry(33);
    // The bag comes first: the screen shows the recruitment items it holds.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePropList", "DceCaptainPieceList", "DceRankList", "DceLimitCaptainData"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), LimitCaptainPanel::kRankType);
    EXPECT_EQ(LimitCaptainState::instance().model, 33);
    // The ranking arrives while no screen exists, so the row read after the opening must have been
    // kept from this reply and filled in later.
    w.deliverText<msg::DseRankList>("type: 9 data { list { name: \"A\" rank: 1 score: 1 } }");
    EXPECT_FALSE(LimitCaptainPanel::isOpen()) << "the ranking alone opens nothing";
    // This reply uses up the mark set by the entry and opens the screen. Rank 3 and total score 40
    // go into "Place #0#, score #1#" and give "Place 3, score 40".
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 3 totalscore: 40 lastfreetime: 0");
    auto p = LimitCaptainPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(w.shows<LimitCaptainPanel>("Place 3, score 40"));
    // An assertion and not an expectation, because the lines after it index row 0.
    ASSERT_EQ(p->shown().rows.size(), 1u);
    EXPECT_EQ(p->shown().rows[0].name, "1. A");
    EXPECT_EQ(p->shown().rows[0].state, "Points: 1") << "a count of one reads as English";
    p->closePanel();
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 2 totalscore: 50");
    EXPECT_FALSE(LimitCaptainPanel::isOpen()) << "opened once; a later state only refreshes";
}

TEST(EventLimitCaptain, DrawsAndPurchasesTellTheirResults) {
    HubGiftWorld w;
    w.level(60);
    w.text("panel_limit_captain_place", "Place #0#, score #1#");
    w.text("panel_limit_captain_draw_1", "No items");
    w.text("panel_shop_spy_txt_windword_2", "No gems");
    // Sets the mark directly, without the bar entry and its requests. The state reply that follows
    // is still what opens the screen.
    LimitCaptainPanel::openFrom(32);
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 3 totalscore: 40 lastfreetime: 0");
    auto p = LimitCaptainPanel::panel();
    ASSERT_TRUE(p);
    w.clearSent();
    // With lastfreetime 0 the wait of a day has nothing to count from, so the first action sends
    // the free mode.
    p->shown().actions[0].tap();
    EXPECT_EQ(w.last<msg::DceLimitCaptain>().mode(), LimitCaptainPanel::kFree) << "no free draw taken yet";
    // A draw reply carries the score it earned and not the total: 40 held plus 20 drawn gives 60.
    // It names no rank, so place 3 has to survive the redraw.
    w.deliverText<msg::DseLimitCaptain>("mode: 3 res: 0 captainlist: [7, 8] ishave: [true, false] score: 20");
    EXPECT_TRUE(w.shows<LimitCaptainPanel>("Place 3, score 60"));
    // The result code picks the text: res 1 reads panel_limit_captain_draw_1. A refused purchase
    // with the same code has its own text, as the next reply shows.
    w.deliverText<msg::DseLimitCaptain>("mode: 2 res: 1");
    EXPECT_EQ(w.toasts().back(), "No items");
    w.deliverText<msg::DseBuyLimitCaptain>("type: 1 res: 1");
    EXPECT_EQ(w.toasts().back(), "No gems");
    // Counted just before the silent reply, since the earlier toasts are still in the list and its
    // last entry alone could not show that nothing was added.
    const auto before = w.toasts().size();
    w.deliverText<msg::DseBuyLimitCaptain>("type: 1 res: 2");
    EXPECT_EQ(w.toasts().size(), before) << "code 2 shows nothing";
    // The reply leaves out rank and totalscore, which would read as 0. If a refused state were
    // applied, the screen would say "Place 0, score 0".
    w.deliverText<msg::DseLimitCaptainData>("res: 5");
    EXPECT_TRUE(w.shows<LimitCaptainPanel>("Place 3, score 60")) << "a refused state changes nothing";
}

TEST(EventLimitCaptain, ARefusedStateKeepsTheMarkSoTheNextStateOpensTheScreen) {
    HubGiftWorld w;
    LimitCaptainPanel::openFrom(32);
    // The refused reply names rank 9 on purpose: the rank of 0 checked below proves that the code
    // is looked at before any figure is stored.
    w.deliverText<msg::DseLimitCaptainData>("res: 4 rank: 9");
    EXPECT_FALSE(LimitCaptainPanel::isOpen());
    EXPECT_EQ(LimitCaptainState::instance().rank, 0) << "a refused state passes nothing on";
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 2");
    EXPECT_TRUE(LimitCaptainPanel::isOpen());
    // The mark is cleared only by the state that opened the screen. Clearing it on the refusal
    // would leave the second reply with nothing to open.
    EXPECT_FALSE(LimitCaptainPanel::getNeedOpen());
}

// Mode 1 only tells its result, mode 2 shows the first captain, any other mode
// (an absent one too) every captain; a refusal is the result text alone.
TEST(EventLimitCaptain, EachDrawModeShowsItsResult) {
    // One reply and what it must leave on screen. names and outcomes run in parallel, one entry
    // per captain shown, and stay empty when no result screen opens.
    struct Case {
        const char* reply;
        const char* toast;  // the result text shown, or nullptr
        bool one, ten;      // the result screens open afterwards
        std::vector<std::string> names, outcomes;
    };
    // The lists in a reply may be shorter than captainlist. In the reply without a mode, 101 is
    // owned but has no piece count and reads "Had: 0", while 102 has no ishave entry and reads
    // "New". Captain 9999 is not in the table, so its name falls back to "captain #0#" filled with
    // the id.
    const Case cases[] = {
        {"mode: 1 res: 0 captainlist: [101] ishave: [false] score: 10", "Done", false, false, {}, {}},
        {"mode: 1 res: 2", "Closed", false, false, {}, {}},
        {"mode: 2 res: 0 captainlist: [102, 101] ishave: [true, false] captainpiecelist: [30, 0] score: 10", nullptr, true,
         false, {"Captain Mora"}, {"Had: 30"}},
        {"mode: 2 res: 1 captainlist: [101]", "No items", false, false, {}, {}},
        {"mode: 3 res: 0 captainlist: [101, 9999, 102] ishave: [false, true, true] captainpiecelist: [0, 5, 8] score: 30",
         nullptr, false, true, {"Admiral Hale", "captain 9999", "Captain Mora"}, {"New", "Had: 5", "Had: 8"}},
        {"res: 0 captainlist: [101, 102] ishave: [true] score: 20", nullptr, false, true, {"Admiral Hale", "Captain Mora"},
         {"Had: 0", "New"}},
        {"mode: 3 res: 2 captainlist: [101]", "Closed", false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // A new world for each reply, because the checks on isOpen expect false in the cases that
        // follow one which opened a result screen.
        HubGiftWorld w;
        w.table("captainData.txt", "101\tAdmiral Hale\n102\tCaptain Mora\n");
        w.text("Config_captainData_1_101", "Admiral Hale");
        w.text("Config_captainData_1_102", "Captain Mora");
        // The last figure of these three keys is the result code: 0 is done, 1 lacks items, 2 is
        // closed.
        w.text("panel_limit_captain_draw_0", "Done");
        w.text("panel_limit_captain_draw_1", "No items");
        w.text("panel_limit_captain_draw_2", "Closed");
        w.text("panel_limit_captain_captain", "captain #0#");
        w.text("panel_limit_captain_new", "New");
        w.text("panel_limit_captain_owned", "Had: #0#");
        const auto before = w.toasts().size();
        w.deliverText<msg::DseLimitCaptain>(c.reply);
        if (c.toast) {
            // Exactly one more toast than before the reply. Asserting it first also keeps back()
            // off an empty list.
            ASSERT_EQ(w.toasts().size(), before + 1);
            EXPECT_EQ(w.toasts().back(), c.toast);
        }
        EXPECT_EQ(LimitCaptainGetPanel::isOpen(), c.one);
        EXPECT_EQ(LimitCaptainGetTenPanel::isOpen(), c.ten);
        if (auto p = LimitCaptainGetPanel::panel()) {
            EXPECT_EQ(labelOf(*p, "txt_captain"), c.names[0]);
            EXPECT_EQ(labelOf(*p, "txt_owned"), c.outcomes[0]);
        }
        if (auto p = LimitCaptainGetTenPanel::panel()) {
            // The sizes must agree before the loop, which uses one index for both the screen's
            // rows and the expected lists.
            ASSERT_EQ(p->captains.size(), c.names.size());
            for (std::size_t i = 0; i < c.names.size(); ++i) {
                // The screen numbers its rows from 1 and the vectors count from 0, hence the added
                // one.
                EXPECT_EQ(p->nameText(static_cast<int>(i) + 1), c.names[i]);
                EXPECT_EQ(p->outcomeText(static_cast<int>(i) + 1), c.outcomes[i]);
            }
        }
    }
}

TEST(EventLimitCaptain, APurchaseTellsItsPriceOrWhyItFailed) {
    struct Case {
        const char* reply;
        const char* toast;  // nullptr: nothing shown
    };
    // Type 2 is told the second price, 380, and type 1 the first, 40. A reply without a type is
    // treated like type 1. Codes 2 and 7 are silent.
    const Case cases[] = {
        {"type: 2 res: 0", "Paid 380"}, {"type: 1 res: 0", "Paid 40"}, {"res: 0", "Paid 40"},
        {"type: 2 res: 1", "No gems"},  {"type: 1 res: 2", nullptr},   {"type: 1 res: 3", "Ended"},
        {"type: 1 res: 7", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        HubGiftWorld w;
        // The activity's setting holds both prices, split by a bar. The purchase reply names no
        // price, so the amount in "Paid 380" has to come from here.
        EventGiftWorld::switchOn(33, "40|380");
        w.text("panel_xianshizhanjian_wind_comment_1_1", "Paid #0#");
        w.text("panel_shop_spy_txt_windword_2", "No gems");
        w.text("panel_reward_txt_xfhd_wind_2", "Ended");
        // Stands in for the bar entry, which would have stored the model. It must be the activity
        // switched on above for its prices to be found.
        LimitCaptainState::instance().model = 33;
        const auto before = w.toasts().size();
        w.deliverText<msg::DseBuyLimitCaptain>(c.reply);
        // Checks the count for the silent codes too: they must add 0 toasts, the others exactly 1.
        ASSERT_EQ(w.toasts().size(), before + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(w.toasts().back(), c.toast);
        }
    }
}

TEST(EventLimitCaptain, TheResultScreensRecruitAgainAndClose) {
    HubGiftWorld w;
    w.level(60);
    w.deliverText<msg::DseLimitCaptain>("mode: 2 res: 0 captainlist: [101] ishave: [false] score: 10");
    auto one = LimitCaptainGetPanel::panel();
    ASSERT_TRUE(one);
    // Clears the sent messages so that the one read after the press can only come from the button.
    w.clearSent();
    ASSERT_TRUE(pressButton(one->node("btn_again/btn_red")));
    EXPECT_EQ(w.last<msg::DceLimitCaptain>().mode(), LimitCaptainPanel::kOne);
    w.deliverText<msg::DseLimitCaptain>("mode: 2 res: 0 captainlist: [102] ishave: [true] captainpiecelist: [4] score: 10");
    // Compares the panel itself and not only whether one is open, so closing and opening a new
    // screen would fail here.
    EXPECT_EQ(LimitCaptainGetPanel::panel(), one) << "a second draw redraws the open result";
    EXPECT_EQ(one->captain, 102);
    ASSERT_TRUE(pressButton(one->node("btn_ok/btn_red")));
    EXPECT_FALSE(LimitCaptainGetPanel::isOpen());

    // The reply leaves out ishave and brings only two captains. The mode, not the number of
    // captains, decides that the screen for ten opens.
    w.deliverText<msg::DseLimitCaptain>("mode: 3 res: 0 captainlist: [101, 102] score: 20");
    auto ten = LimitCaptainGetTenPanel::panel();
    ASSERT_TRUE(ten);
    EXPECT_TRUE(ten->row(2)) << "every captain has its row";
    w.clearSent();
    ASSERT_TRUE(pressButton(ten->node("btn_again/btn_red")));
    EXPECT_EQ(w.last<msg::DceLimitCaptain>().mode(), LimitCaptainPanel::kTen);
    ASSERT_TRUE(pressButton(ten->node("btn_ok/btn_red")));
    EXPECT_FALSE(LimitCaptainGetTenPanel::isOpen());
}

}  // namespace
}  // namespace kh::test
