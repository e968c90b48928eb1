// The legendary captain and legendary warship draws, both twins through one
// table: the catalogue tap asks for the pieces and the info; the info reply
// opens the screen once and refreshes it after; a draw refreshes it and
// plays the effect for one reward or ten and more; the failure texts.

#include <gtest/gtest.h>

#include "EventDrawTestWorld.h"
#include "app/events/LegendaryDrawSystems.h"
#include "app/events/screens/EventDrawScreens.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// One row per twin. The callables hide the differing message, panel and system types, so a test
// body is written once and run on both. Only deliver takes the world; the others reach their panel
// or system through static calls.
struct EventDrawTwin {
    const char* name;
    int entry;
    const char* pieces;
    const char* request;
    std::function<void(EventDrawTestWorld&, const std::string&)> deliver;
    std::function<bool()> open;
    // Gives -1 while the screen is closed, so a screen that never opened cannot pass for one that
    // played no effect.
    std::function<int()> effects;
    std::function<void(int)> draw;
};

std::vector<EventDrawTwin> eventDrawTwins() {
    return {
        {"captain", 84, "DceCaptainPieceList", "DceLegendaryCaptainOp",
         [](EventDrawTestWorld& w, const std::string& t) { w.deliverText<msg::DseLegendaryCaptainOp>(t); },
         [] { return ActivityCQJZPanel::isOpen(); },
         [] { return ActivityCQJZPanel::isOpen() ? ActivityCQJZPanel::panel()->effects : -1; },
         [](int op) { ActivityCQJZSystem::instance().draw(op); }},
        {"warship", 83, "DcePaperPieceList", "DceLegendaryShipOp",
         [](EventDrawTestWorld& w, const std::string& t) { w.deliverText<msg::DseLegendaryShipOp>(t); },
         [] { return ActivityCQZJPanel::isOpen(); },
         [] { return ActivityCQZJPanel::isOpen() ? ActivityCQZJPanel::panel()->effects : -1; },
         [](int op) { ActivityCQZJSystem::instance().draw(op); }},
    };
}

// Builds the nested text form: one outer drop_list holding n repeated droplist entries. With n = 0
// the outer message is still present, but empty.
std::string eventDrawDrops(int n) {
    std::string t = "drop_list {";
    for (int i = 0; i < n; ++i) t += " droplist { type: 1 id: 1004 count: 1 }";
    return t + " }";
}

TEST(EventDrawLegendary, TheTapAsksForThePiecesAndTheInfoOnceOpenedThenRefreshed) {
    for (const auto& twin : eventDrawTwins()) {
        SCOPED_TRACE(twin.name);
        EventDrawTestWorld w;
        w.clearSent();
        w.tapEntry(twin.entry);
        const std::vector<std::string> asked = {twin.pieces, twin.request};
        const auto sent = w.sent();
        ASSERT_GE(sent.size(), 2u) << ::testing::PrintToString(sent);
        // Just the last two requests are compared, pieces first and then the info, so a tap may
        // send others ahead of them. The size check above keeps end() - 2 inside the list.
        EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), asked);
        EXPECT_TRUE(w.waiting());

        twin.deliver(w, "op_type: 0 res: 0 score: 40 free_explore_count: 1 rank: 4 rank_list { name: \"Greywake\" score: 320 }");
        EXPECT_FALSE(w.waiting());
        ASSERT_TRUE(twin.open());
        const auto panels = BasePanel::getPanelCount();
        twin.deliver(w, "op_type: 0 res: 0 score: 50");
        EXPECT_EQ(BasePanel::getPanelCount(), panels) << "a second info reply refreshes the open screen";
    }
}

TEST(EventDrawLegendary, ADrawPlaysTheEffectForOneRewardOrTenAndMore) {
    struct Case {
        int drops;
        int effects;
    };
    for (const auto& twin : eventDrawTwins()) {
        // Five drops is neither a single reward nor ten or more, so no effect plays; twelve shows
        // that ten is a lower bound and not an exact match.
        for (const Case& c : std::vector<Case>{{1, 1}, {5, 0}, {10, 1}, {12, 1}}) {
            SCOPED_TRACE(std::string(twin.name) + " " + std::to_string(c.drops));
            EventDrawTestWorld w;
            // An info reply opens this screen without any tap before it.
            twin.deliver(w, "op_type: 0 res: 0");
            ASSERT_TRUE(twin.open());
            // The constant is read from the captain's instantiation but passed to both twins. The
            // request is the same in each case, so the reply's drop count alone decides the
            // effect.
            twin.draw(LegendaryDrawSystem<ActivityCQJZSystem, msg::DseLegendaryCaptainOp>::kTen);
            EXPECT_TRUE(w.waiting());
            twin.deliver(w, "op_type: 2 res: 0 score: 60 " + eventDrawDrops(c.drops));
            EXPECT_EQ(twin.effects(), c.effects);
            EXPECT_EQ(LegendaryDrawEffect::isOpen(), c.effects > 0);
            EXPECT_FALSE(w.waiting()) << "the refreshed screen takes its draw's frame down";
        }
    }
}

TEST(EventDrawLegendary, FailuresShowTheirTextsAndKeepTheLastReply) {
    struct Case {
        int op, res;
        const char* toast;  // "" for none
    };
    // Codes 1 and 2 read the same for the info (op 0) and the draw (op 1), while code 3 has a text
    // for the draw only. Both twins share these keys. An unlisted code such as 9 stays silent.
    const std::vector<Case> cases = {
        {0, 1, "ActivityCQZJPanel_wind_2"}, {0, 2, "ActivityCQZJPanel_wind_3"}, {0, 3, ""},
        {1, 1, "ActivityCQZJPanel_wind_2"}, {1, 2, "ActivityCQZJPanel_wind_3"}, {1, 3, "ActivityCQZJPanel_wind_1"},
        {1, 9, ""},
    };
    for (const auto& twin : eventDrawTwins()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(twin.name) + " op " + std::to_string(c.op) + " res " + std::to_string(c.res));
            EventDrawTestWorld w;
            // No draw is sent here, so the wait is raised by hand; otherwise the check below would
            // pass with nothing to take down.
            w.raiseWait(false);
            twin.deliver(w, "op_type: " + std::to_string(c.op) + " res: " + std::to_string(c.res) + " score: 99");
            if (*c.toast)
                EXPECT_TRUE(w.toasted(c.toast)) << ::testing::PrintToString(w.toasts());
            else
                EXPECT_TRUE(w.toasts().empty()) << ::testing::PrintToString(w.toasts());
            EXPECT_FALSE(twin.open());
            EXPECT_FALSE(w.waiting()) << "no code leaves the draw's frame up";
        }
    }
    // A refused draw carrying score 99 must not replace the stored info reply, so the score stays
    // 40.
    EventDrawTestWorld w;
    w.deliverText<msg::DseLegendaryCaptainOp>("op_type: 0 res: 0 score: 40");
    w.deliverText<msg::DseLegendaryCaptainOp>("op_type: 1 res: 3 score: 99");
    ASSERT_NE(ActivityCQJZSystem::instance().pkg(), nullptr);
    EXPECT_EQ(ActivityCQJZSystem::instance().pkg()->score(), 40);
}

}  // namespace
}  // namespace kh::test
