// Valentine's Day: the bar entry's data opens the screen with the roses and
// the score, a data reply nobody asked for opens nothing, a gift's reply
// replaces the score and shows what it brought, refusals toast their code,
// and the ranking (type 12) is shown sorted by rank.

#include <gtest/gtest.h>

#include "HubGiftWorld.h"
#include "app/activities/ActivityHub.h"
#include "app/events/screens/ValentineScreens.h"
#include "app/shell/managers/ModelManager.h"
#include "arena.pb.h"
#include "festival.pb.h"

namespace kh::test {
namespace {

// Delivers replies as text and reads the outcome from the open panel, the hub's score, the toasts
// and the requests sent. ValentineWorld adds two gift rows and short fixed texts to the shared
// world, so a test can compare whole lines. The order matters: openValentinesDayPanel has to come
// before the data reply, since only an asked-for reply opens the screen. Gift and ranking replies
// then work on the panel that is already open.
class ValentineWorld : public HubGiftWorld {
public:
    ValentineWorld() {
        table("valentine.txt", "1\t1\t20\t0\t0\t0\t0\t0\t10\n2\t5\t90\t0\t0\t0\t0\t0\t60\n");
        text("panel_activty_valentines_day_roses", "Roses: #0#");
        text("panel_activty_valentines_day_score", "Score: #0#");
        text("panel_activty_valentines_day_got", "Got: ");
        text("panel_activty_valentines_day_text_23", "Not running");
        text("panel_activty_valentines_day_text_21", "No roses");
    }
    bool shows(const std::string& line) const { return HubGiftWorld::shows<ActivtyValentinesDayPanel>(line); }
};

TEST(EventValentine, TheEntrysDataOpensTheScreenAndAnUnaskedOneOpensNothing) {
    ValentineWorld w;
    w.deliverText<msg::DseValentineDataRequest>("res: 0 redrose: 3 score: 40");
    EXPECT_FALSE(ActivtyValentinesDayPanel::isOpen()) << "nobody asked";
    EXPECT_EQ(ActivityHub::instance().getValentinesCurScore(), 0) << "nothing is kept either";

    ActivityHub::instance().openValentinesDayPanel();
    EXPECT_EQ(w.sentCount("DceValentineDataRequest"), 1);
    w.deliverText<msg::DseValentineDataRequest>("res: 3");
    EXPECT_FALSE(ActivtyValentinesDayPanel::isOpen());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Not running");
    w.deliverText<msg::DseValentineDataRequest>("res: 0 redrose: 3 score: 40");
    ASSERT_TRUE(ActivtyValentinesDayPanel::isOpen()) << "the refusal left the request standing";
    EXPECT_TRUE(w.shows("Roses: 3"));
    EXPECT_TRUE(w.shows("Score: 40"));
    const auto& rows = ActivtyValentinesDayPanel::panel()->shown().rows;
    ASSERT_EQ(rows.size(), 2u) << "one row a gift";
    w.clearSent();
    // Index 1 is the table's second row, whose first column is 2, so the tap must send type 2 and
    // not the index.
    rows[1].tap();
    EXPECT_EQ(w.last<msg::DceValentineGiveGift>().type(), 2);
}

TEST(EventValentine, AGiftsReplyReplacesTheScoreAndARefusalToastsItsCode) {
    ValentineWorld w;
    ActivityHub::instance().openValentinesDayPanel();
    w.deliverText<msg::DseValentineDataRequest>("res: 0 redrose: 3 score: 40");
    w.deliverText<msg::DseValentineGiveGift>("result: 0 redrose: 2 score: 50 droplist { droplist { type: 3 id: 0 count: 500 } }");
    EXPECT_TRUE(w.shows("Roses: 2"));
    EXPECT_TRUE(w.shows("Score: 50"));
    EXPECT_EQ(ActivityHub::instance().getValentinesCurScore(), 50);
    // The refusal carries zeros, so copying its numbers before checking the result would show up
    // as Score: 0.
    w.deliverText<msg::DseValentineGiveGift>("result: 1 redrose: 0 score: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "No roses");
    EXPECT_TRUE(w.shows("Score: 50")) << "a refused gift changes nothing";
}

TEST(EventValentine, TheRankingIsShownSortedByRank) {
    ValentineWorld w;
    ActivityHub::instance().openValentinesDayPanel();
    w.deliverText<msg::DseValentineDataRequest>("res: 0 redrose: 1 score: 5");
    auto p = ActivtyValentinesDayPanel::panel();
    ASSERT_TRUE(p);
    w.clearSent();
    // The first action asks for the ranking; its rows exist only once the reply below has come.
    p->shown().actions[0].tap();
    EXPECT_EQ(w.last<msg::DceRankList>().type(), 12);
    // Rank 2 is listed first, so arrival order would give the wrong result.
    w.deliverText<msg::DseRankList>("type: 12 data { list { name: \"B\" rank: 2 score: 7 } list { name: \"A\" rank: 1 score: 9 } }");
    const auto& rows = p->shown().rows;
    // The two gift rows stay in front: 2 gifts + 2 ranked players = 4, and the ranking starts at
    // index 2.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].name, "1. A");
    EXPECT_EQ(rows[3].name, "2. B");
}

}  // namespace
}  // namespace kh::test
