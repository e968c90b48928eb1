/*
 * Describes how the challenge tasks and the star reward boxes are read from their files, counts
 * the boxes a player has reached, and adds both tables to the registry. Each schema is built on
 * the first call and shared afterwards.
 */
#include "app/tables/ChallengeTaskTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<ChallengeTaskMasterDataLib>& ChallengeTaskMasterDataLib::schema() {
    using T = ChallengeTaskMasterDataLib;
    // TaskName, desc and TaskBrief go through localised, the other columns through col. The ref
    // names its target table by a string, so the compiler does not notice if that table is
    // renamed.
    static const auto s = Schema<T>("ChallengeTaskMasterDataLib", "ChallengeTaskMaster.txt")
                              .col(1, &T::id)
                              .localised(2, &T::TaskName)
                              .col(3, &T::Number)
                              .col(4, &T::Quality)
                              .col(5, &T::upgradelevel)
                              .col(6, &T::remouldLevel)
                              .col(7, &T::Parameter)
                              .col(8, &T::StartLevel)
                              .col(9, &T::Rank)
                              .col(10, &T::Star)
                              .col(11, &T::reward)
                              .localised(12, &T::desc)
                              .col(13, &T::Pretask)
                              .col(14, &T::Icon)
                              .col(15, &T::RewardIcon1)
                              .col(16, &T::RewardIcon2)
                              .col(17, &T::MarkBit)
                              .localised(18, &T::TaskBrief)
                              .ref(&T::reward, "GiftDataLib", "reward");
    return s;
}

const Schema<ChallengeTaskStarRewardDataLib>& ChallengeTaskStarRewardDataLib::schema() {
    using T = ChallengeTaskStarRewardDataLib;
    static const auto s = Schema<T>("ChallengeTaskStarRewardDataLib", "ChallengeTaskStarReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::Module)
                              .col(3, &T::ReqStar)
                              .col(4, &T::Reward)
                              .ref(&T::Reward, "GiftDataLib", "Reward");
    return s;
}

// Rows of other classes are skipped, not treated as the end, so classes may be mixed and
// thresholds need no sorting. With rows (2, 10), (3, 5), (2, 20) as Module and ReqStar, module 2
// and 20 stars give 2; 19 stars give 1.
int ChallengeTaskStarRewardDataLib::reachableBoxes(int module, int stars) {
    int n = 0;
    walkFromOne([&](const Ptr& row) {
        // The threshold is inclusive, and a box with ReqStar 0 counts even with no stars.
        if (row->Module == module && row->ReqStar <= stars) ++n;
    });
    return n;
}

void library::addChallengeTaskTables(library::TableRegistry& r) {
    r.add<ChallengeTaskMasterDataLib>();
    r.add<ChallengeTaskStarRewardDataLib>();
}

}  // namespace kh
