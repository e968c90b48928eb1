#pragma once
// The task tables as the local server keeps them: the columns its task
// counting reads of the daily tasks (everydayTaskReward.txt), their score
// tiers (everydayTaskScoreGift.txt), the challenge tasks
// (ChallengeTaskMaster.txt) and the achievements with their gifts
// (achievement.txt).
// ShippedRowCopiesTest holds each copy to its shipped file.

#include <vector>

namespace kh::devserver::world {

struct DailyTaskRow {
    int id = 0;
    int levelLimit = 0;  // the commander's level from which it counts
    int count = 0;       // the times a day it wants doing (its maxtimes)
    int score = 0;       // the day's score its claim brings
};
// In id order, ids 1..n: the server's task list follows it.
const std::vector<DailyTaskRow>& dailyTaskRows();
// The score each tier (1 to 5) wants, tier 1 first.
const std::vector<int>& dailyScoreTiers();

struct ChallengeTaskRow {
    int id = 0;
    int number = 0;  // the times it wants doing
};
const std::vector<ChallengeTaskRow>& challengeTaskRows();

struct AchievementRow {
    int id = 0;
    int parameter = 0;  // the progress it wants
    int isread = 0;     // -1: reached at progress 1
    int gift = 0;       // the gift package its claim brings (giftData.txt)
};
const std::vector<AchievementRow>& achievementRows();

}  // namespace kh::devserver::world
