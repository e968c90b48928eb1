#pragma once
// The challenge tasks of the daily missions and their star reward boxes.

#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

class ChallengeTaskMasterDataLib : public library::TableClass<ChallengeTaskMasterDataLib> {
public:
    int id = 0;
    std::string TaskName;
    int Number = 0;
    int Quality = 0;
    int upgradelevel = 0;
    int remouldLevel = 0;
    int Parameter = 0;
    int StartLevel = 0;
    int Rank = 0;
    int Star = 0;
    int reward = 0;
    std::string desc;
    std::string Pretask;
    std::string Icon;
    std::string RewardIcon1;
    std::string RewardIcon2;
    int MarkBit = 0;
    std::string TaskBrief;

    static const library::Schema<ChallengeTaskMasterDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// Star reward boxes; ids 1 to n without gaps (the challenge screen counts
// the reachable boxes of a class in key order).
class ChallengeTaskStarRewardDataLib : public library::TableClass<ChallengeTaskStarRewardDataLib> {
public:
    int id = 0;
    int Module = 0;  // challenge class 2, 3 or 4
    int ReqStar = 0;
    int Reward = 0;  // gift id

    static const library::Schema<ChallengeTaskStarRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The boxes of a class whose ReqStar is at most the stars earned.
    static int reachableBoxes(int module, int stars);
};

}  // namespace kh
