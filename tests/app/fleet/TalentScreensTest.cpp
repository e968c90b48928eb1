// The talent tab of the science centre and the talent detail: rows show each
// talent's level and red ball; the detail offers activation or an upgrade by
// the level, clears the talent's red ball, and after a success asks for the
// talent list, whose levels every open talent screen then shows.

#include "GearFleetWorld.h"
#include "app/ui/panel/gear/ScienceCenterPanel.h"
#include "app/ui/panel/gear/TelentDescPanel.h"

namespace kh::test {
namespace {

// Plays the server for the talent screens: a test delivers replies as text, opens or presses a
// screen, then reads its labels, the queued requests and the toasts. Levels reach the screens
// through the talent list reply alone, so a test that wants another level delivers that list. Each
// world starts with talent 1 at level 1, talent 2 absent from the list but marked with a red ball,
// and no request counted as sent.
struct TalentWorld : GearFleetWorld {
    TalentWorld() {
        bindTalentScreens(ReplyPorts::instance());
        setPlayer(40);
        // The sample tree: talent 1 (limit 3, bonus 10|20|30 of buff 1) and talent 2, which follows it.
        deliverText("DseTalentList", "talentlist { talentID: 1 level: 1 }");
        deliverText("DseSetTalentRedBall", "talentlist: [2] bset: false");
        clearSent();
    }
    template <class M>
    M sentMessage(int id) {
        // Walks the queue from the newest request back, so a repeated request yields its latest
        // content. The test of i before the decrement lets index 0 be visited and an empty queue
        // skip the loop. Without a match the message comes back with its default fields.
        M m;
        const auto ids = transport->queuedIds();
        for (std::size_t i = ids.size(); i-- > 0;)
            if (ids[i] == id) {
                m.ParsePartialFromString(transport->queuedPayload(i));
                break;
            }
        return m;
    }
};

// A string no longer than n comes back whole; the size test also keeps the unsigned subtraction
// from wrapping.
std::string tail(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

TEST(TalentScreens, TheTabListsLevelsAndRedBallsAndTheDetailActivatesThenShowsTheNewLevel) {
    TalentWorld w;
    auto centre = ScienceCenterPanel::open(3);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(FleetWorld::label(*centre, "row_1/txt_level"), "Lv.1/3");
    // A talent missing from the list reads as not activated, which differs from level 0: once the
    // list names it, the same row shows "Lv.0/3".
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_level"), "Not activated");
    EXPECT_EQ(tail(FleetWorld::label(*centre, "row_2/txt_name"), 5), "(new)");
    // The sample tree has two talents, so the third row has nothing to show; its node stays in the
    // layout, hidden.
    EXPECT_FALSE(FleetWorld::find(*centre, "row_3")->isVisible());

    press(centre, "row_2/btn_action");
    auto desc = TelentDescPanel::panel();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->talent, 2);
    EXPECT_TRUE(desc->canActivate);
    EXPECT_FALSE(desc->canUpgrade);
    // Seen: the red-ball set is written without it.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSetTalentRedBall"});
    // Talent 2 was the one marked talent, so the set written back is empty. With bset true the
    // message writes the set, while the reply in the world's setup carried it with bset false.
    const auto balls = w.sentMessage<msg::DceSetTalentRedBall>(ID_DceSetTalentRedBall);
    EXPECT_TRUE(balls.bset());
    EXPECT_EQ(balls.talentlist_size(), 0);
    w.deliverText("DseSetTalentRedBall", "talentlist: [] bset: true");
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_name").find("(new)"), std::string::npos);

    w.clearSent();
    press(desc, "btn_activate");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceActivateTalent"});
    EXPECT_EQ(w.sentMessage<msg::DceActivateTalent>(ID_DceActivateTalent).talentid(), 2);
    w.deliverText("DseActivateTalent", "res: 0");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The talent was activated"});
    EXPECT_EQ(w.sentCount("DceTalentList"), 1) << "the reply carries no level: the list is asked for";
    EXPECT_EQ(FleetWorld::label(*desc, "txt_level"), "Not activated") << "unchanged until the list comes";
    // An activated talent starts at level 0 here, and the one reply must redraw both open screens:
    // the detail, which now offers the upgrade, and the row behind it.
    w.deliverText("DseTalentList", "talentlist { talentID: 2 level: 0 }");
    EXPECT_EQ(FleetWorld::label(*desc, "txt_level"), "Lv.0/3");
    EXPECT_TRUE(desc->canUpgrade);
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_level"), "Lv.0/3");

    // A refusal shows its text and asks for nothing.
    w.clearSent();
    press(desc, "btn_upgrade");
    w.deliverText("DseUpgradeTalent", "res: 5");
    // Checked after the refusal came in, so the exact match also proves that no request for the
    // talent list followed the upgrade request.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceUpgradeTalent"});
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The talent cannot be upgraded yet"});
}

TEST(TalentScreens, TheDetailShowsTheBonusNowAndNextAndNothingToDoAtTheLimit) {
    struct Case {
        int level;
        const char* bonus;  // the end of the first bonus line
        bool activate, upgrade;
        const char* cost;
    };
    // Level -1 counts as not activated. The bonus adds up over the levels, 10, 20 and 30 giving
    // +10, +30 and +60: at level 1 the line reads +10 now and 10 + 20 = +30 next, and at level 3
    // the total stands alone.
    const Case cases[] = {
        {-1, " +0  ->  +10", true, false, ""},
        {1, " +10  ->  +30", false, true, "Next level: 2 talent points, 200 gold"},
        {3, " +60", false, false, ""},
    };
    for (const auto& c : cases) {
        TalentWorld w;
        if (c.level >= 0) w.deliverText("DseTalentList", "talentlist { talentID: 1 level: " + std::to_string(c.level) + " }");
        else w.deliverText("DseTalentList", "talentlist { talentID: 1 level: -1 }");
        auto desc = TelentDescPanel::open(1);
        ASSERT_NE(desc, nullptr);
        const std::string bonus = FleetWorld::label(*desc, "txt_bonus_1");
        // Compares just the end of the line, as long as the expected text; a failure prints the
        // whole line.
        EXPECT_EQ(tail(bonus, std::string(c.bonus).size()), c.bonus) << c.level << ": " << bonus;
        EXPECT_EQ(desc->canActivate, c.activate) << c.level;
        EXPECT_EQ(desc->canUpgrade, c.upgrade) << c.level;
        EXPECT_EQ(FleetWorld::label(*desc, "txt_cost"), c.cost) << c.level;
        w.clearSent();
        // Both buttons are pressed in each case: the one the level does not allow must send
        // nothing, so one request goes out below the limit and none at it.
        press(desc, "btn_upgrade");
        press(desc, "btn_activate");
        EXPECT_EQ(w.sent().size(), (c.activate || c.upgrade) ? 1u : 0u) << c.level;
    }
    TalentWorld w;
    w.deliverText("DseTalentList", "talentlist { talentID: 1 level: 3 }");
    EXPECT_EQ(FleetWorld::label(*TelentDescPanel::open(1), "txt_upgrade"), "Highest level reached");
}

}  // namespace
}  // namespace kh::test
