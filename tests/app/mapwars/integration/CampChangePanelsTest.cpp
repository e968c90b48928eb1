// The camp change's two screens as the role-change replies drive them: a
// chosen camp asks for the change, a done change opens the portrait choice of
// that camp, a set portrait closes both, and a refusal leaves them as they are.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../CampWarTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/ports/ProfileEntries.h"
#include "login.pb.h"

namespace kh::test {
namespace {

// Both tests drive the screens through this one world: press() plays the player's touch and
// reply() the server's answer. gtest builds a new fixture, and so a new world, for each test.
class CampChangePanels : public ::testing::Test {
protected:
    template <class P>
    bool press(const std::string& name) {
        // The panel is looked up on each press, so one reopened since the last press is found.
        // False means either that the panel is closed or that the press failed.
        auto p = P::panel();
        return p && w.press(warui::find(p->layout.get(), name));
    }
    // The reply carries no camp: type names the step (2 the camp, 3 the portrait) and res 0 means
    // done. Whatever camp the screens show afterwards must come from the client's own state.
    void reply(int type, int res) {
        msg::DseChangeRole m;
        m.set_type(type);
        m.set_res(res);
        w.deliver(m);
    }
    CampWarWorld w;
};

TEST_F(CampChangePanels, AChosenCampAsksForTheChangeAndThenItsPortrait) {
    // The profile's camp-change button, as the map wars offer it.
    const auto* entry = ports::profileEntry("campChange");
    ASSERT_TRUE(entry && entry->open && !entry->offered) << "offered always";
    entry->open();
    ASSERT_TRUE(ChangeCampPanel::isOpen());
    // Drops what opening the screen may have sent, so the count of 1 below is the camp button's
    // request alone.
    w.clearSent();
    ASSERT_TRUE(press<ChangeCampPanel>("btn_camp_3"));
    ASSERT_EQ(w.sentCount("DceChangeRole"), 1);
    EXPECT_EQ(w.last<msg::DceChangeRole>().type(), 2);
    EXPECT_EQ(w.last<msg::DceChangeRole>().camp(), 3);

    // The camp is done. Camp 3 in the portrait choice can only come from the button pressed
    // before, as the reply doesn't name it.
    reply(2, 0);
    ASSERT_TRUE(ChangeCampHeadPanel::isOpen());
    EXPECT_EQ(ChangeCampHeadPanel::panel()->camp, 3);
    EXPECT_EQ(ChangeCampHeadPanel::panel()->portraits, (std::vector<int>{301, 302, 303, 304}));
    EXPECT_TRUE(ChangeCampPanel::isOpen()) << "the camp screen stays under the portrait choice";

    w.clearSent();
    // The button's number is a place in the portrait list, counted from 1: btn_head_2 picks the
    // second of 301 to 304, so the request carries 302.
    ASSERT_TRUE(press<ChangeCampHeadPanel>("btn_head_2"));
    ASSERT_EQ(w.sentCount("DceChangeRole"), 1);
    EXPECT_EQ(w.last<msg::DceChangeRole>().type(), 3);
    EXPECT_EQ(w.last<msg::DceChangeRole>().headid(), 302);
    EXPECT_EQ(w.last<msg::DceChangeRole>().camp(), 3) << "the shared request keeps the camp of the first step";
}

TEST_F(CampChangePanels, TheRepliesOpenOrCloseTheScreens) {
    struct Case {
        const char* name;
        // campChosen is kept apart from campOpen because an open camp screen alone isn't enough:
        // with type 2 and res 0 the portrait choice opens when a camp was chosen and stays shut
        // when none was.
        bool campOpen, headOpen, campChosen;  // before the reply
        int type, res;
        bool campAfter, headAfter;
    };
    const std::vector<Case> cases = {
        {"a done change opens the portrait choice", true, false, true, 2, 0, true, true},
        {"a done change before any choice opens nothing", true, false, false, 2, 0, true, false},
        {"a done change with the camp screen closed opens nothing", false, false, false, 2, 0, false, false},
        {"a refused change keeps the camp screen", true, false, true, 2, 2, true, false},
        {"a set portrait closes both", true, true, true, 3, 0, false, false},
        {"a refused portrait keeps both", true, true, true, 3, 5, true, true},
        {"a portrait change alone leaves them", true, true, true, 1, 0, true, true},
    };
    for (const auto& c : cases) {
        // One world serves all the cases, so both screens are closed first; otherwise the screens
        // one case leaves open would count as the next one's starting state.
        ChangeCampPanel::close();
        ChangeCampHeadPanel::close();
        if (c.campOpen) {
            auto p = ChangeCampPanel::open();
            ASSERT_TRUE(p) << c.name;
            if (c.campChosen) p->camp = 1;
        }
        if (c.headOpen) {
            // The portrait choice is opened directly with camp 1, the same camp the camp screen is
            // given above, so the cases needn't go through a type 2 reply first.
            ASSERT_TRUE(ChangeCampHeadPanel::open(1)) << c.name;
        }
        reply(c.type, c.res);
        EXPECT_EQ(ChangeCampPanel::isOpen(), c.campAfter) << c.name;
        EXPECT_EQ(ChangeCampHeadPanel::isOpen(), c.headAfter) << c.name;
    }
}

}  // namespace
}  // namespace kh::test
