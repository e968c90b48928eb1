// The dice board: the open reply lays out the 18 reward markers, the taken
// cells and the ten ranking places and opens the board (with the pending
// reward choice on code 5); rolls keep the dice and rewards of their kind;
// results outside the known codes show nothing.

#include "ActivityEntryTaps.h"
#include "EnglishText.h"
#include "EventBoardWorld.h"
#include "app/events/ActivityMonopolySystem.h"
#include "app/events/screens/BoardScreens.h"
#include "TouchPress.h"
#include "app/base/ScreenRows.h"

namespace kh::test {
namespace {

// Text form of an open reply (cmd 2) with a fixed baseline: 4 dice, score 70, position 5, 60
// recharged. Later expectations lean on these numbers, so changing one here means changing them
// too. extra is appended as further fields of the same message, which is why the baseline ends in
// a space.
std::string boardOpen(int res, const std::string& extra = "") {
    return "cmd: 2 type: 0 res: " + std::to_string(res) + " count: 4 score: 70 myrank: 3 currpos: 5 circle: 1 cash: 60 " +
           extra;
}

TEST(EventBoardMonopoly, TheOpenReplyLaysOutMarkersTakenCellsAndPlaces) {
    EventBoardWorld w;
    // Markers 1-18: 6 on position 10, 7 on 11, 12 and 18 on 12 and 13, 13 gone,
    // 2 and 3 both on position 20 (the later stays), 4 off the board.
    std::string pos;
    // Index p holds marker p + 1, so at[5] = 10 puts marker 6 on cell 10. The expected kinds below
    // follow ((marker - 1) % 6) + 1: marker 7 gives 1, markers 12 and 18 give 6. Of the 18
    // markers, -1 and 45 leave no cell and two share cell 20, hence 15 marked cells.
    const int at[18] = {0, 20, 20, 45, 1, 10, 11, 2, 3, 4, 6, 12, -1, 7, 8, 9, 14, 13};
    for (int p : at) pos += "pos: " + std::to_string(p) + " ";
    std::string taken;
    // Names cells 0 to 16 as taken, while the check below expects marks on 0 to 14 alone. Entry
    // and cell number run together here, so the data does not tell a limit on entries from a limit
    // on cells.
    for (int i = 0; i < 17; ++i) taken += "getrewardpos: " + std::to_string(i) + " ";
    // Empties the log so that the exact comparison after the tap sees just the request which the
    // tap sends.
    w.clearSent();
    test::openActivityEntry(74);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMillionaire"});
    // The places arrive out of order, and ranks 11 and 0 lie on either side of the valid 1 to 10,
    // so storing by list position or without a range check would show. Five drops are sent so that
    // the cut to four rewards is visible.
    w.deliverText<msg::DseMillionaire>(boardOpen(0, pos + taken +
                                                      "data { list { name: 'Third' rank: 3 score: 40 } "
                                                      "list { name: 'First' rank: 1 score: 90 } "
                                                      "list { name: 'Outside' rank: 11 score: 1 } list { name: 'None' rank: 0 } } "
                                                      "drop { droplist { type: 3 id: 0 count: 1 } droplist { type: 3 id: 0 count: 2 } "
                                                      "droplist { type: 3 id: 0 count: 3 } droplist { type: 3 id: 0 count: 4 } "
                                                      "droplist { type: 3 id: 0 count: 5 } }"));
    ASSERT_TRUE(ActivityMonopolyPanel::isOpen());
    EXPECT_FALSE(ActivityMonopolyPanel::panel()->choosing);
    const auto& m = ActivityMonopolySystem::instance();
    EXPECT_EQ(m.Rewards[10], 6) << "marker 6";
    EXPECT_EQ(m.Rewards[11], 1) << "marker 7";
    EXPECT_EQ(m.Rewards[12], 6) << "marker 12";
    EXPECT_EQ(m.Rewards[13], 6) << "marker 18";
    EXPECT_EQ(m.Rewards[20], 3) << "the later of two markers on one cell";
    EXPECT_EQ(m.Rewards[5], 0);
    int marked = 0;
    for (int k : m.Rewards) marked += k != 0;
    EXPECT_EQ(marked, 15) << "the gone marker and the one off the board leave no cell; two share one";
    for (int c = 0; c < 30; ++c) EXPECT_EQ(m.Already[static_cast<std::size_t>(c)], c < 15 ? 1 : 0) << c;
    EXPECT_FALSE(m.Ranks[0].ifEmpty);
    EXPECT_EQ(m.Ranks[0].name, "First");
    // Rank 2 is not in the reply: its place is flagged empty but still carries its own rank
    // number.
    EXPECT_TRUE(m.Ranks[1].ifEmpty);
    EXPECT_EQ(m.Ranks[1].rank, 2);
    EXPECT_EQ(m.Ranks[2].name, "Third") << "a place is its own rank, wherever it stands in the list";
    for (const auto& place : m.Ranks) EXPECT_TRUE(place.name != "Outside" && place.name != "None") << "no place outside the ten";
    EXPECT_EQ(m.Gifts.size(), 4u);
    EXPECT_EQ(m.currentPos, 5);
    EXPECT_EQ(m.FreeTimes, 4);
    EXPECT_EQ(m.cash, 60);
}

TEST(EventBoardMonopoly, AnOpenReplyWithAPendingChoiceOpensAndOffersIt) {
    EventBoardWorld w;
    // No entry is tapped first: the reply alone opens the board. Code 5 still counts as a
    // successful open, so its score is stored as with code 0.
    w.deliverText<msg::DseMillionaire>(boardOpen(5));
    ASSERT_TRUE(ActivityMonopolyPanel::isOpen());
    EXPECT_TRUE(ActivityMonopolyPanel::panel()->choosing);
    EXPECT_EQ(ActivityMonopolySystem::instance().score, 70);
}

TEST(EventBoardMonopoly, RollsKeepTheDiceAndRewardsOfTheirKind) {
    EventBoardWorld w;
    // Sets the state the rolls start from: position 5 and 60 recharged.
    w.deliverText<msg::DseMillionaire>(boardOpen(0));
    // Six drops, more than a single roll keeps and as many as the eight-dice roll must keep, so
    // the same text tells the two kinds apart.
    const std::string drops =
        "drop { droplist { type: 3 count: 1 } droplist { type: 3 count: 2 } droplist { type: 3 count: 3 } "
        "droplist { type: 3 count: 4 } droplist { type: 3 count: 5 } droplist { type: 3 count: 6 } } ";
    auto& m = ActivityMonopolySystem::instance();
    // currpos 17 and cash 999 are decoys. A single roll must ignore both: the position becomes 5 +
    // 4 = 9 from the step list, and the recharge stays at the 60 of the open reply.
    w.deliverText<msg::DseMillionaire>("cmd: 0 type: 0 res: 0 count: 3 score: 90 myrank: 2 circle: 1 currpos: 17 cash: 999 " +
                                       drops + "steplist: 4 totalstep: 4 addcircle: 0");
    EXPECT_EQ(m.Gifts.size(), 4u) << "a single roll keeps four rewards";
    EXPECT_EQ(m.Steps, std::vector<int>{4});
    EXPECT_EQ(m.FreeTimes, 3);
    EXPECT_EQ(m.score, 90);
    EXPECT_EQ(m.cash, 60) << "a roll keeps the recharge counted";
    EXPECT_EQ(m.currentPos, 9) << "the single die's walk is the screen's: from 5 by 4";
    EXPECT_EQ(ActivityMonopolyPanel::panel()->lastRoll, english("panel_activity_monopoly_rolled", {4LL}));

    // Here the position is taken from the reply, 22, not walked from 9. Nine dice are sent to show
    // that the list is cut to eight.
    w.deliverText<msg::DseMillionaire>("cmd: 0 type: 1 res: 0 count: 2 currpos: 22 " + drops +
                                       "mulstep: 1 mulstep: 2 mulstep: 3 mulstep: 4 mulstep: 5 mulstep: 6 mulstep: 1 "
                                       "mulstep: 2 mulstep: 3");
    EXPECT_EQ(m.Gifts.size(), 6u) << "the eight dice keep every reward";
    EXPECT_EQ(m.currentPos, 22);
    EXPECT_EQ(m.MulDice.size(), 8u);

    const auto before = m.FreeTimes;
    // The count of 0 differs from the 2 sent with the roll before, so a handler that applied an
    // unknown kind would be caught.
    w.deliverText<msg::DseMillionaire>("cmd: 0 type: 2 res: 0 count: 0");
    EXPECT_EQ(m.FreeTimes, before) << "an unknown roll kind changes nothing";
}

// Where a label's text is drawn in the window: its box's width, and the
// lines' height placed as the label aligns them in its box.
engine::Rect textArea(const engine::Label& l) {
    // Heights run upward from the box's bottom edge, and top is the upper edge of the lines. With
    // a box of 100 and text of 40, top is 100, 40 or 70 for top, bottom or centre alignment, so
    // the lines begin at 60, 0 or 30. Text taller than its box gives an edge outside it, which is
    // what the callers look for.
    const float box = l.getContentSize().height, text = l.layout().size.height;
    const float top = l.getVerticalAlignment() == engine::TextVAlign::Top      ? box
                      : l.getVerticalAlignment() == engine::TextVAlign::Bottom ? text
                                                                               : (box + text) / 2;
    // Both corners are converted, rather than one corner plus a size, so any scaling of the parent
    // nodes is included in the rectangle.
    const engine::Vec2 lo = l.convertToWorldSpace({0, top - text});
    const engine::Vec2 hi = l.convertToWorldSpace({l.getContentSize().width, top});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The rewards of a roll, however many an eight-dice roll brings, stand
// within their block under the roll's dice, never over them.
TEST(EventBoardMonopoly, ARollsRewardsStandUnderItsDice) {
    struct Case {
        const char* name;
        int type;
        int drops;
    };
    // Four drops is what a single roll keeps; 9 and 16 make the list grow while the dice line
    // stays the same length.
    const Case cases[] = {{"one die", 0, 4}, {"eight dice", 1, 9}, {"eight dice, a long list", 1, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventBoardWorld w;
        w.deliverText<msg::DseMillionaire>(boardOpen(0));
        std::string drops = "drop { ";
        // Six-digit counts make each entry wide, and the first, 100000, is the text searched for
        // below to prove that the rewards were really written.
        for (int i = 0; i < c.drops; ++i) drops += "droplist { type: 3 count: " + std::to_string(100000 + i) + " } ";
        // Both dice lists are sent whatever the type, so the dice text also proves that the right
        // one is read: steplist for type 0, mulstep for type 1.
        w.deliverText<msg::DseMillionaire>("cmd: 0 type: " + std::to_string(c.type) + " res: 0 count: 2 currpos: 22 " +
                                           drops + "} steplist: 3 mulstep: 3 mulstep: 4 mulstep: 2 mulstep: 6 mulstep: 1 "
                                                   "mulstep: 5 mulstep: 3 mulstep: 4");
        auto board = ActivityMonopolyPanel::panel();
        ASSERT_NE(board, nullptr);
        auto* steps = dynamic_cast<engine::Label*>(board->layout->findPath("txt_steps").get());
        auto* gifts = dynamic_cast<engine::Label*>(board->layout->findPath("txt_gifts").get());
        ASSERT_TRUE(steps && gifts);
        EXPECT_EQ(steps->getString(), english("panel_activity_monopoly_rolled", {std::string(c.type ? "3 4 2 6 1 5 3 4" : "3")}));
        EXPECT_NE(gifts->getString().find("100000"), std::string::npos);
        // World y grows upward, so standing under the dice means that the rewards' top edge is
        // below the dice text's bottom edge. Half a unit is allowed for rounding.
        const engine::Rect drawn = textArea(*gifts);
        EXPECT_LT(drawn.getMaxY(), textArea(*steps).getMinY() + 0.5f) << "the rewards run up over the dice";
        // The label's own origin is the bottom of its box, the lowest point the drawn lines may
        // reach.
        const engine::Vec2 floor = gifts->convertToWorldSpace({0, 0});
        EXPECT_GE(drawn.getMinY(), floor.y - 0.5f) << "the rewards run out of their block";
    }
}

TEST(EventBoardMonopoly, ResultsAndTakesShowTheirTexts) {
    struct Case {
        std::string reply;
        std::string toast;  // empty: none
    };
    // Covers a refused open, a refused roll, a take with an unlisted code, and takes of types 0, 2
    // and 3. Code 7 and take type 3 must stay silent.
    const Case cases[] = {
        {"cmd: 2 res: 1", "panel_activity_monopoly_error_1"},
        {"cmd: 0 res: 6", "panel_activity_monopoly_error_6"},
        {"cmd: 1 res: 7", ""},
        {"cmd: 1 type: 0 res: 0", "panel_activity_monopoly_get_reward"},
        {"cmd: 1 type: 2 res: 0", "panel_activity_monopoly_get_double_reward"},
        {"cmd: 1 type: 3 res: 0", ""},
    };
    for (const auto& c : cases) {
        // A new world for each case, so a toast or an open board can come from this one reply
        // alone.
        EventBoardWorld w;
        w.deliverText<msg::DseMillionaire>(c.reply);
        // The doubled take's text has a slot, filled with 3, so its expected string is built with
        // an argument; the others take none.
        if (c.toast.empty())
            EXPECT_TRUE(w.toasts().empty()) << c.reply;
        else
            EXPECT_TRUE(w.toasted(c.toast == "panel_activity_monopoly_get_double_reward" ? english(c.toast, {3LL}) : english(c.toast)))
                << c.reply;
        // None of these replies may open the board, not even the cmd 2 one, because its result is
        // an error.
        EXPECT_FALSE(ActivityMonopolyPanel::isOpen()) << c.reply;
    }
}

// The board's rules button opens its description: the recharge still
// needed for the next dice and the laps to the next lap reward follow what
// the open reply counted; one row per dice tier (the repeating tier says
// "for every") and one per ranking reward, a single place or a range.
// The eight-dice button plays for the four rewards on show; without a die,
// or with fewer than four rewards shown, it sends nothing and says why.
TEST(EventBoardMonopoly, TheEightDiceRollPlaysForTheFourRewardsOnShow) {
    // The ids 11 to 14 differ so that the request can be checked for naming these rewards in the
    // order shown.
    const std::string four =
        "drop { droplist { type: 3 id: 11 count: 1 } droplist { type: 3 id: 12 count: 1 } "
        "droplist { type: 3 id: 13 count: 1 } droplist { type: 3 id: 14 count: 1 } }";
    const std::string three =
        "drop { droplist { type: 3 id: 11 count: 1 } droplist { type: 3 id: 12 count: 1 } "
        "droplist { type: 3 id: 13 count: 1 } }";
    struct Case {
        const char* what;
        std::string reply;
        bool sent;
        std::string toastKey;  // empty: none
    };
    // Each refused case breaks one condition alone: no dice with four rewards, then four dice with
    // three rewards. That way the toast shows which check stopped the roll.
    const Case cases[] = {
        {"four rewards and dice", boardOpen(0, four), true, ""},
        {"no die left", "cmd: 2 type: 0 res: 0 count: 0 " + four, false, "panel_activity_monopoly_no_dice"},
        {"three rewards", boardOpen(0, three), false, "panel_activity_monopoly_eight_needs_four"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventBoardWorld w;
        loadShippedScreenTexts();
        test::openActivityEntry(74);
        w.deliverText<msg::DseMillionaire>(c.reply);
        auto board = ActivityMonopolyPanel::panel();
        ASSERT_TRUE(board);
        auto* caption = dynamic_cast<engine::Label*>(board->layout->findPath("txt_eight").get());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getString(), english("panel_activity_monopoly_eight"));
        w.frame();
        // Opening the entry has already sent a DceMillionaire. Without this the refused cases
        // would find a request in the log and the accepted one would find two.
        w.clearSent();
        ASSERT_TRUE(test::pressButton(board->layout->findPath("btn_eight").get()));
        if (c.sent) {
            ASSERT_EQ(w.sent(), std::vector<std::string>{"DceMillionaire"});
            const auto& q = w.last<msg::DceMillionaire>();
            // The request uses the numbering of the roll replies: cmd 0 is a roll and type 1 the
            // eight dice. multiple and itemids run in parallel, one pair for each reward.
            EXPECT_EQ(q.cmd(), 0);
            EXPECT_EQ(q.type(), 1);
            EXPECT_EQ(std::vector<int>(q.multiple().begin(), q.multiple().end()), (std::vector<int>{1, 1, 1, 1}));
            EXPECT_EQ(std::vector<int>(q.itemids().begin(), q.itemids().end()), (std::vector<int>{11, 12, 13, 14}));
            EXPECT_TRUE(w.toasts().empty());
        } else {
            EXPECT_TRUE(w.sent().empty());
            EXPECT_EQ(w.toasts(), std::vector<std::string>{english(c.toastKey)});
        }
    }
}

TEST(EventBoardMonopoly, TheDescriptionShowsTheNextDiceTheNextLapRewardAndTheTiers) {
    struct Case {
        int cash, circle;
        const char* rest;    // "" when no further dice are listed
        const char* rounds;
    };
    // A threshold just reached counts as passed. Recharge: 60 needs 40 to reach 100; 300 has
    // passed the last fixed tier, so a full 500 remains; 900 is 600 past 300, which is one step of
    // 500 and 100 more, leaving 400. Laps: from 1 to 3 and from 3 to 5 are 2 each, and at 5 no
    // reward is left.
    const Case cases[] = {{60, 1, "rest 40", "laps 2"}, {300, 3, "rest 500", "laps 2"}, {900, 5, "rest 400", "done"}};
    for (const auto& c : cases) {
        EventBoardWorld w;
        // The -1 marks the repeating tier, whose step of 500 stands in the next column; the last
        // column is the number of dice.
        w.table("MonopolydiceData.txt", "1\t100\t0\t1\n2\t300\t0\t2\n3\t-1\t500\t1\n");
        w.table("MonopolyroundsData.txt", "1\t0\n3\t0\n5\t0\n");
        // Second and third columns are the first and last place of a reward, the fourth its
        // points. Equal places, as in row 1, read as a single place; 2 and 3 read as a range.
        w.table("MonopolyrewardData.txt", "1\t1\t1\t500\t0\n2\t2\t3\t300\t0\n");
        w.text("panel_activity_monopoly_desc_rest", "rest #0#");
        w.text("panel_activity_monopoly_desc_rounds", "laps #0#");
        w.text("panel_activity_monopoly_desc_rounds_done", "done");
        w.text("panel_activity_monopoly_desc_dice_count", "#0# dice");
        w.text("panel_activity_monopoly_desc_money", "at #0#");
        w.text("panel_activity_monopoly_desc_every", "every #0#");
        w.text("panel_activity_monopoly_desc_place", "place #0#");
        w.text("panel_activity_monopoly_desc_places", "places #0#-#1#");
        w.text("panel_activity_monopoly_desc_points", "from #0# points");
        test::openActivityEntry(74);
        w.deliverText<msg::DseMillionaire>("cmd: 2 type: 0 res: 0 count: 4 cash: " + std::to_string(c.cash) +
                                           " circle: " + std::to_string(c.circle));
        auto board = ActivityMonopolyPanel::panel();
        ASSERT_TRUE(board);
        w.frame();
        ASSERT_TRUE(test::pressButton(board->layout->findPath("btn_desc").get()));
        auto desc = ActivityMonopolyDescPanel::panel();
        ASSERT_TRUE(desc) << c.cash;
        w.frame();
        // A missing node or one that is not a label yields "(none)", so the comparison fails with
        // a readable value instead of dereferencing null.
        auto text = [](engine::Node* n) {
            auto* l = dynamic_cast<engine::Label*>(n);
            return l ? l->getString() : std::string("(none)");
        };
        EXPECT_EQ(text(desc->layout->findPath("txt_rest").get()), c.rest) << c.cash;
        EXPECT_EQ(text(desc->layout->findPath("txt_rounds").get()), c.rounds) << c.circle;
        const std::pair<const char*, const char*> tiers[] = {{"1 dice", "at 100"}, {"2 dice", "at 300"}, {"1 dice", "every 500"}};
        // List rows count from 1 and the expected array from 0, hence the i - 1.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(text(screen::rowNode(desc->diceList(), i, "txt_dice")), tiers[i - 1].first) << "tier " << i;
            EXPECT_EQ(text(screen::rowNode(desc->diceList(), i, "txt_money")), tiers[i - 1].second) << "tier " << i;
        }
        // The rank column shows one text, the places over the points they
        // ask for, both lines inside the label's box.
        for (int i = 1; i <= 2; ++i) {
            // Gathers what is visible and not empty in the four labels that may hold the rank
            // text. Comparing the whole list fails both when no label shows and when two show at
            // once.
            std::vector<std::string> shown;
            for (const char* n : {"txt_mingci_1", "txt_mingci_2", "txt_mingci_3", "txt_other"}) {
                auto* node = screen::rowNode(desc->rankList(), i, n);
                if (!node || !node->isVisible() || text(node).empty()) continue;
                shown.push_back(text(node));
                const auto& label = dynamic_cast<const engine::Label&>(*node);
                const auto box = label.getDimensions();
                // Measures the text wrapped at the box's width in the label's own font, so a line
                // that wraps adds to the height compared with the box.
                const auto drawn = engine::Label::measure(label.getString(), label.getFont().file, label.getFont().size, box.width);
                EXPECT_LE(drawn.height, box.height) << n << " of rank row " << i << " runs past its box";
            }
            EXPECT_EQ(shown, std::vector<std::string>{i == 1 ? "place 1\nfrom 500 points" : "places 2-3\nfrom 300 points"})
                << "rank row " << i;
        }
    }
}

}  // namespace
}  // namespace kh::test
