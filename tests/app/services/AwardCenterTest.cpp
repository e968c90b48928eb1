// The award centre: the list opens the screen only while the player wants
// it, always moves the home screen's award button, and the claims with their
// results.

#include <gtest/gtest.h>

#include "MailWorld.h"
#include "app/services/AwardCenterSystem.h"
#include "app/services/screens/AwardCenterPanel.h"
#include "bag.pb.h"
#include "HomeFake.h"

namespace kh::test {
namespace {

// Text-format server messages go through a MailWorld into AwardCenterSystem, and what comes out is
// read as sent request names, open panels and calls on the fake home screen. The first test gives
// each list reply a world of its own. The second keeps one world from the first claim to a late
// list, so its steps depend on their order: a claim, its result, the closing of the result panel,
// a refusal.
TEST(AwardCenter, ListsOpenTheWantedScreenAndMoveTheHomeButton) {
    struct Case {
        const char* what;
        bool wanted;
        const char* list;
        bool opens;
        const char* button;
    };
    const std::vector<Case> cases = {
        {"asked for, with an award", true, "awardlist { id: 'a1' awardid: 1 }", true, "AwardsWaitingChanged(true)"},
        {"asked for, empty", true, "", true, "AwardsWaitingChanged(false)"},
        {"pushed while closed", false, "awardlist { id: 'a1' }", false, "AwardsWaitingChanged(true)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case: the last one expects nothing sent and no screen, so the
        // opening asked for by the earlier cases must not carry over.
        MailWorld w;
        auto& awards = AwardCenterSystem::instance();
        if (c.wanted) awards.openPanel();
        EXPECT_EQ(w.sent(), c.wanted ? std::vector<std::string>{"DceAwardCenter"} : std::vector<std::string>{});
        w.deliverText<msg::DseAwardCenter>(c.list);
        EXPECT_EQ(AwardCenterPanel::isOpen(), c.opens);
        EXPECT_TRUE(w.home->has(c.button)) << ::testing::PrintToString(w.home->calls);
    }
}

TEST(AwardCenter, ClaimsAndTheirResults) {
    MailWorld w;
    w.text("AwardAcceptSystem_txt_error", "CLAIM FAILED");
    auto& awards = AwardCenterSystem::instance();
    awards.acceptAllAward();
    // Presence is tested, not an empty string: a claim of all leaves the id field unset. It has to
    // run before acceptAward("a7").
    EXPECT_FALSE(w.last<msg::DceGetAward>().has_id()) << "a claim of all before any single claim names no award";
    EXPECT_TRUE(w.last<msg::DceGetAward>().all());
    awards.acceptAward("a7");
    EXPECT_EQ(w.last<msg::DceGetAward>().id(), "a7");
    EXPECT_FALSE(w.last<msg::DceGetAward>().all());

    awards.openPanel();
    w.deliverText<msg::DseAwardCenter>("awardlist { id: 'a7' droplist { droplist { type: 1 id: 1003 count: 2 } } }");
    ASSERT_TRUE(AwardCenterPanel::isOpen());
    w.deliverText<msg::DseGetAward>("id: 'a7' res: 0 droplist { droplist { type: 1 id: 1003 count: 2 } }");
    EXPECT_TRUE(AwardAcceptPanel::isOpen());
    // Cleared between the result and the close, so the one DceAwardCenter found below can only
    // come from closing the result panel.
    w.clearSent();
    AwardAcceptPanel::close();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAwardCenter"})) << "the list is asked for again after the result";

    w.deliverText<msg::DseGetAward>("id: 'a7' res: 4");
    EXPECT_FALSE(AwardCenterPanel::isOpen()) << "a refused claim closes the award centre";
    ASSERT_FALSE(Alerts::instance().dialogs().empty());
    EXPECT_EQ(Alerts::instance().dialogs().back().text, "CLAIM FAILED");
    // With the flag down, the list delivered next finds no wish to open the screen.
    EXPECT_FALSE(awards.openFlag);
    w.clearSent();
    w.deliverText<msg::DseAwardCenter>("awardlist { id: 'a8' }");
    EXPECT_FALSE(AwardCenterPanel::isOpen()) << "once closed, later lists only move the button";
}

}  // namespace
}  // namespace kh::test
