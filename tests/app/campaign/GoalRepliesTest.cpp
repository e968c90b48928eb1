// The seven goals' replies in the side modes' world as the production adders
// build it: the goal data opens the goals' screen only when its entry asked
// for it, and a granted claim marks the claimed goal, tells the player and
// moves the guided tutorial on.

#include "PveWorld.h"
#include "TutorialFake.h"
#include "app/models/LimitOptData.h"
#include "app/campaign/screens/LimitWarPanel.h"

namespace kh::test {
namespace {

// Goals 1 and 2 of the seven.
void goalTable(PveWorld& w) { w.table("sevengoals.txt", tableRow(5, {{1, "1"}}) + tableRow(5, {{1, "2"}})); }

TEST(GoalReplies, TheGoalsReplyOpensTheirScreenOnlyWhenAsked) {
    for (bool asked : {false, true}) {
        PveWorld w;
        goalTable(w);
        LimitOptData::instance().askForOpen = asked;
        w.deliverText<msg::DseDayLimitFightData>("daylimitfight: [1, 2] daylimitfight_received: [1]");
        w.frame();
        EXPECT_EQ(LimitWarPanel::isOpen(), asked);
        EXPECT_FALSE(LimitOptData::instance().askForOpen);
        EXPECT_TRUE(LimitOptData::instance().isGotten(1));
    }
}

TEST(GoalReplies, OnlyAGrantedClaimMarksTheGoalAndTellsThePlayer) {
    PveWorld w;
    goalTable(w);
    w.text("panel_limit_war_get_success", "Reward claimed");
    w.clearSent();
    LimitWarPanel::claim(2);
    ASSERT_EQ(w.sent(), (std::vector<std::string>{"DceGetDayLimitFight"}));
    w.deliverText<msg::DseGetDayLimitFight>("res: 1");
    EXPECT_FALSE(LimitOptData::instance().isGotten(2));
    EXPECT_FALSE(w.tutorial->has("LimitWarGoalClaimed"));
    EXPECT_TRUE(w.toasts().empty());
    w.deliverText<msg::DseGetDayLimitFight>("res: 0");
    EXPECT_TRUE(LimitOptData::instance().isGotten(2));
    EXPECT_TRUE(w.tutorial->has("LimitWarGoalClaimed"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Reward claimed"});
}

}  // namespace
}  // namespace kh::test
