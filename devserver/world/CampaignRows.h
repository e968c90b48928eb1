#pragma once
// The campaign's rows as the local server keeps them: the columns its rules
// read of the shipped stage tables (stageData.txt, stageSpecialData.txt, the
// world campaign's stageWorldData.txt, stageWorldBaseData.txt and
// stageWorldCost.txt) and of the
// VIP table's daily sweeps (vip.txt). The server does not read the
// client's tables; ShippedRowCopiesTest reads the shipped files beside these
// copies, so a row changed on one side only fails there.

#include <vector>

namespace kh::devserver::world {

struct StageRow {
    int id = 0;
    int costOil = 0;      // oil of one fight or one round of a sweep
    int dayAtkCount = 0;  // fights and sweep rounds a day
    int exp = 0, gold = 0;  // what one round of a sweep brings
    int mainItem = 0;       // the item one round of a sweep drops (0: none)
    int resetCount = 0;     // purchases of a fresh day's count a day
    std::vector<int> resetCost;  // gems of each purchase of the day, in turn
};

// The normal stages in table order, which is the order they open in.
const std::vector<StageRow>& normalStageRows();

struct EliteRow {
    int id = 0;        // 100000 + campaign
    int reqStage = 0;  // the normal stage whose win opens it
    int costOil = 0, dayAtkCount = 0;
    int exp = 0, gold = 0;
};
// The elite stages (ids 100000-109999) in table order.
const std::vector<EliteRow>& eliteStageRows();

// The world campaign's stages (ids from 10001) in table order, which is the
// order they open in; a round of a sweep brings the row's gold and experience.
struct WorldStageRow {
    int id = 0;
    int costOil = 0, exp = 0, gold = 0;
};
const std::vector<WorldStageRow>& worldStageRows();
// The world campaign's free fights of a stage a day (the base row's
// freeChangeTimes); the attempts bought for the day come on top.
int worldFreeFights();
// The gems of each attempt bought for a world stage in a day, in turn
// (stageWorldCost.txt); its length is the attempts a stage sells a day.
const std::vector<int>& worldAttemptCosts();

// Sweeps a day by VIP level (the index); -1: no limit.
const std::vector<int>& vipDailySweeps();

}  // namespace kh::devserver::world
