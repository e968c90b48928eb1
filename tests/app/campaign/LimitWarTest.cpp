// The seven goals' screen: a granted claim marks the goal that was claimed,
// so the red dot that follows counts it as received.
#include "CampaignWorld.h"

#include "app/tables/ProgressRewardTables.h"
#include "app/models/LimitOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/campaign/screens/LimitWarPanel.h"

namespace kh::test {
namespace {

TEST(LimitWar, AGrantedClaimMarksTheClaimedGoalBeforeTheDotIsCounted) {
    CampaignWorld w;
    w.tables.file("sevengoals.txt", cells(5, {{1, "1"}}) + cells(5, {{1, "2"}}));
    for (int id : {1, 2}) LimitDataLib::setCompletedById(id);
    LimitDataLib::setGottenById(1);
    LimitDataLib::checkAllGetten();
    ASSERT_TRUE(ModelFlags::instance().CanUseSystem.limitUseFlag);
    LimitWarPanel::claim(2);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGetDayLimitFight"}));
    LimitWarPanel::getGiftSuccess();  // the screen is closed: the goal is still marked
    LimitDataLib::checkAllGetten();
    EXPECT_TRUE(LimitOptData::instance().isGotten(2));
    EXPECT_FALSE(ModelFlags::instance().CanUseSystem.limitUseFlag);
    EXPECT_EQ(LimitWarPanel::claimedGoal(), 0);
    // A second success without a claim marks nothing more.
    LimitWarPanel::getGiftSuccess();
    EXPECT_FALSE(LimitOptData::instance().isGotten(3));
}

}  // namespace
}  // namespace kh::test
