// The power contest: the screen opens on the ranking (type 16) only after a
// successful claimed-grades reply, once per opening; claims mark the grade
// kept for the claim in flight; the held reply is a copy that later replies
// do not change.

#include <gtest/gtest.h>

#include "../EventGoodsWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"

namespace kh::test {
namespace {

class EventGoodsPowerContest : public ::testing::Test {
protected:
    ActivityPowerContestSystem& pc() { return ActivityPowerContestSystem::instance(); }
    void rank() { w.deliverText<msg::DseRankList>("type: 16 rank: 3 data { list { name: \"Greywake\" rank: 1 power: 9000 } }"); }
    EventGoodsWorld w;
};

TEST_F(EventGoodsPowerContest, TheTapAsksForTheGradesThenTheRanking) {
    ASSERT_TRUE(test::openActivityEntry(69));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePowerRaceOp", "DceRankList"}));
    EXPECT_EQ(w.last<msg::DcePowerRaceOp>().op_type(), 0);
    EXPECT_TRUE(w.last<msg::DcePowerRaceOp>().has_power_grade());
    EXPECT_EQ(w.last<msg::DcePowerRaceOp>().power_grade(), 0);
    EXPECT_EQ(w.last<msg::DceRankList>().type(), 16);
    EXPECT_TRUE(pc().getPanelIsOpen());
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DsePowerRaceOp>("op_type: 0 res: 0 got_grades: 1000 max_power: 4000");
    EXPECT_TRUE(w.waiting());  // the grades reply leaves the frame to the ranking
    rank();
    EXPECT_FALSE(w.waiting());
    ASSERT_TRUE(ActivityPowerContestPanel::isOpen());
    EXPECT_TRUE(pc().CheckIfAlreadyGetReward(1000));
    EXPECT_FALSE(pc().CheckIfAlreadyGetReward(3000));
    EXPECT_FALSE(pc().ifGetRewardList());
    // The grade 3000 is reached and not claimed: its claim button is live.
    const auto rows = ActivityPowerContestPanel::panel()->rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_FALSE(rows[0].live);
    EXPECT_TRUE(rows[1].live);
}

TEST_F(EventGoodsPowerContest, TheRankingOpensNothingOutOfTurn) {
    struct Case {
        const char* name;
        bool tap;
        const char* grades;  // nullptr: no grades reply
    };
    for (const Case c : {Case{"before the grades", true, nullptr}, Case{"after failed grades", true, "op_type: 0 res: 2"},
                         Case{"without the tap", false, "op_type: 0 res: 0"}}) {
        SCOPED_TRACE(c.name);
        ActivityPowerContestPanel::close();
        pc().setPanelOpen(false);
        if (c.tap) pc().SendOpenPanelRequest();
        if (c.grades) w.deliverText<msg::DsePowerRaceOp>(c.grades);
        rank();
        EXPECT_FALSE(ActivityPowerContestPanel::isOpen());
        EXPECT_FALSE(w.waiting());
    }
}

TEST_F(EventGoodsPowerContest, ASecondRankingAfterTheOpeningDoesNotReopen) {
    pc().SendOpenPanelRequest();
    w.deliverText<msg::DsePowerRaceOp>("op_type: 0 res: 0");
    rank();
    ASSERT_TRUE(ActivityPowerContestPanel::isOpen());
    ActivityPowerContestPanel::panel()->rank.set_rank(77);
    rank();
    EXPECT_EQ(ActivityPowerContestPanel::panel()->rank.rank(), 77);  // not rebuilt by a second opening
}

TEST_F(EventGoodsPowerContest, ClaimsMarkTheGradeInFlight) {
    pc().SendOpenPanelRequest();
    w.deliverText<msg::DsePowerRaceOp>("op_type: 0 res: 0 max_power: 5000");
    rank();
    w.clearSent();
    pc().getRewardRequest(1000);
    EXPECT_EQ(w.last<msg::DcePowerRaceOp>().op_type(), 1);
    EXPECT_EQ(w.last<msg::DcePowerRaceOp>().power_grade(), 1000);
    // Two claims before the first reply: the first reply marks the later grade.
    pc().getRewardRequest(3000);
    w.deliverText<msg::DsePowerRaceOp>("op_type: 1 res: 0");
    EXPECT_TRUE(w.toasted(english("panel_activity_power_contest_reward_suc")));
    EXPECT_TRUE(pc().CheckIfAlreadyGetReward(3000));
    EXPECT_FALSE(pc().lastGetRewardPower().has_value());
    w.deliverText<msg::DsePowerRaceOp>("op_type: 1 res: 0");
    EXPECT_FALSE(pc().CheckIfAlreadyGetReward(1000));
    // A failed claim marks nothing and clears the grade.
    pc().getRewardRequest(1000);
    w.deliverText<msg::DsePowerRaceOp>("op_type: 1 res: 3");
    EXPECT_FALSE(pc().CheckIfAlreadyGetReward(1000));
    EXPECT_FALSE(pc().lastGetRewardPower().has_value());
    // The next opening's list request carries grade 0, not the last claim's grade.
    pc().SendOpenPanelRequest();
    EXPECT_EQ(w.last<msg::DcePowerRaceOp>().op_type(), 0);
    EXPECT_EQ(w.last<msg::DcePowerRaceOp>().power_grade(), 0);
}

// The held grades reply used to be the shared message object, so a claim's
// reply rewrote what the race screen showed; it is a copy now.
TEST_F(EventGoodsPowerContest, AClaimReplyLeavesTheHeldReplyAsItWas) {
    pc().SendOpenPanelRequest();
    w.deliverText<msg::DsePowerRaceOp>("op_type: 0 res: 0 got_grades: 1000 max_power: 4000");
    rank();
    pc().getRewardRequest(3000);
    w.deliverText<msg::DsePowerRaceOp>("op_type: 1 res: 0 max_power: 1");
    ASSERT_NE(pc().rewardPkg(), nullptr);
    EXPECT_EQ(pc().rewardPkg()->op_type(), 0);
    EXPECT_EQ(pc().rewardPkg()->max_power(), 4000);
    EXPECT_EQ(ActivityPowerContestPanel::panel()->reward.max_power(), 4000);
}

TEST_F(EventGoodsPowerContest, ClosingTheScreenEndsTheOpeningButKeepsTheClaims) {
    pc().SendOpenPanelRequest();
    w.deliverText<msg::DsePowerRaceOp>("op_type: 0 res: 0 got_grades: 1000");
    rank();
    ActivityPowerContestPanel::close();
    EXPECT_FALSE(pc().getPanelIsOpen());
    EXPECT_TRUE(pc().CheckIfAlreadyGetReward(1000));
}

}  // namespace
}  // namespace kh::test
