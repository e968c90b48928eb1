#pragma once
// The campaign's rows as the local server keeps them: the columns its rules
// read of the shipped stage tables (stageData.txt, stageModeData.txt, the
// pirate and transport lines' playGameStageData.txt, the world campaign's
// stageWorldData.txt, stageWorldBaseData.txt and stageWorldCost.txt) and of the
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
    std::vector<int> fleet;      // the enemy's NPC ships (pos1..pos8), empty positions left out
    int starReward = 0;          // the gift of the chapter award this stage carries (0: none)
};

// The normal stages in table order, which is the order they open in.
const std::vector<StageRow>& normalStageRows();

struct EliteRow {
    int id = 0;        // 100000 + campaign
    int reqStage = 0;  // the normal stage whose win opens it
    int costOil = 0, dayAtkCount = 0;
    int exp = 0, gold = 0;
    std::vector<int> fleet;  // the enemy's NPC ships (pos1..pos8)
    int starReward = 0;      // the gift of the chapter award this stage carries (0: none)
    int dropItem = 0, dropCount = 0;  // the item a won fight drops (its dropItem cell "|1|item|count"; 0: none)
};
// The elite stages (ids 100000-109999) in table order.
const std::vector<EliteRow>& eliteStageRows();

// The pirate lines (1 to 3) and the transport lines (4 to 6): the stage each
// fights (the first of its playGameStageData row), that stage's row of
// stageModeData.txt (the level it wants, its oil, pay and enemy), and the
// attempts a day of every line.
struct LineRow {
    int line = 0, stage = 0;
    int reqLevel = 0, costOil = 0, exp = 0, gold = 0;
    std::vector<int> fleet;
    int dropItem = 0, dropCount = 0;  // the item a won fight drops, as the elite stages'
};
const std::vector<LineRow>& lineRows();
inline constexpr int kLineAttemptsADay = 2;

// Sweeps a day by VIP level (the index); -1: no limit.
const std::vector<int>& vipDailySweeps();

// The world campaign: its base row (stageWorldBaseData.txt row 1), the gems
// of each attack bought in a day (stageWorldCost.txt, the first purchase
// first), its stages (stageWorldData.txt) and the VIP levels that open the
// one-key fight (vip.txt).
struct WorldBaseRow {
    int freeFights = 0;         // freeChangeTimes: fights a day on each stage
    int freeBuffs = 0;          // freebuffTimes: buffs given before any is paid for
    std::vector<int> buffCost;  // gems of the n-th paid buff (the last one beyond)
};
const WorldBaseRow& worldBaseRow();
const std::vector<int>& worldAttackCosts();
// The stages in table order, which is the order they open in; a won fight
// and each round of a sweep bring the row's gold and experience.
struct WorldStageRow {
    int id = 0;
    int costOil = 0, exp = 0, gold = 0;
    int starGift = 0;  // specialStarGift: the gift of three stars
    std::vector<int> fleet;  // the enemy's NPC ships (pos1..pos8)
};
const std::vector<WorldStageRow>& worldStageRows();
// Whether each VIP level (the index) may fight the one-key fight.
const std::vector<bool>& vipWorldQuickSweep();

// The full assault's tasks (fullAssault.txt) with the gift each one's reward
// is, and the gift of its final reward (fulllevel.txt's giftID).
struct FullAssaultTaskRow {
    int id = 0, gift = 0;
    int type = 0;       // what it counts (1 battles won, 14 ship upgrades, 19 research, 34 precision trainings, 35 refits; 3, an item's sources, nothing)
    int parameter = 0;  // the count it wants
};
const std::vector<FullAssaultTaskRow>& fullAssaultTaskRows();
int fullAssaultFinalGift();

// The fleet raid: the attacks of a day (FleetRaidBaseData.txt row 1) and its
// stages (FleetRaidStage.txt) with the gift of each one's first clear.
int fleetRaidDailyAttacks();
struct FleetRaidStageRow {
    int id = 0, firstGift = 0;
    std::vector<int> fleet;  // the enemy's NPC ships (pos1..pos10)
};
const std::vector<FleetRaidStageRow>& fleetRaidStageRows();

// The ocean cruise's kinds (oceanCruiseType.txt): what a cruise of each
// kind's hours costs (the costs stand in the order of the hours), in gold
// (cost type 3) or gems (4), and the VIP level the kind needs.
struct CruiseTypeRow {
    int id = 0;
    int costType = 0;
    int vipLimit = 0;
    std::vector<int> costs;
    std::vector<int> hours;
};
inline const std::vector<CruiseTypeRow> kCruiseTypes = {
    {1, 3, 0, {1000, 2000, 4000}, {2, 4, 8}},
    {2, 4, 3, {20, 40, 80}, {2, 4, 8}},
};

// What a cruise brings back (oceanCruiseShip.txt, oceanCruiseCaptain.txt,
// oceanCruiseItem.txt): for each of the kinds' hours, in their order, the
// count a cruise of the first kind (normal) or the second (senior) yields of
// the row's piece (the pieces of the blueprint of the ship's line, a
// captain's pieces; a ship whose blueprint has no pieces, Fubuki's, brings
// none and has no row) or, for an
// item, of the item itself (piece 0).
struct CruiseHaulRow {
    int id = 0;
    std::vector<int> normal, senior;
    int piece = 0;
};
inline const std::vector<CruiseHaulRow> kCruiseShips = {
    {110100, {2, 4, 8}, {4, 8, 16}, 110101},
    {120100, {2, 4, 8}, {4, 8, 16}, 120101},
    {110105, {3, 6, 12}, {6, 12, 24}, 110101},
};
inline const std::vector<CruiseHaulRow> kCruiseCaptains = {
    {101, {1, 2, 4}, {2, 4, 8}, 2101},
    {102, {1, 2, 4}, {2, 4, 8}, 2102},
    {103, {2, 3, 5}, {3, 5, 10}, 2103},
    {104, {2, 3, 5}, {3, 5, 10}, 2104},
};
inline const std::vector<CruiseHaulRow> kCruiseItems = {
    {1004, {1, 2, 4}, {2, 4, 8}, 0},
    {1010, {2, 4, 8}, {4, 8, 16}, 0},
    {1003, {1, 2, 3}, {2, 4, 6}, 0},
    {1006, {1, 1, 2}, {1, 2, 4}, 0},
};
// The islands' hauls of the sea itself (oceanCruisePortData.txt): the gift
// package a cruise of the first kind or of the second brings.
struct CruiseIslandRow {
    int id = 0, dropNormal = 0, dropSenior = 0;
};
inline const std::vector<CruiseIslandRow> kCruiseIslands = {
    {1, 5101, 5104}, {2, 5102, 5105}, {3, 5103, 5106}, {4, 5104, 5107}, {5, 5105, 5108},
};
// The cruise's achievements (oceanCruiseAchievement.txt): the hours cruised
// each needs and the gift package it gives.
struct CruiseAchievementRow {
    int id = 0, hours = 0, gift = 0;
};
inline const std::vector<CruiseAchievementRow> kCruiseAchievements = {
    {1, 4, 5101}, {2, 12, 5102}, {3, 24, 5104}, {4, 48, 5106}, {5, 100, 5108}, {6, 200, 5110},
};

// The stage tower's buffs (stageTowerBuff.txt): each buff's id and the gems
// it costs.
struct TowerBuffRow {
    int id = 0, cost = 0;
};
inline const std::vector<TowerBuffRow> kTowerBuffs = {
    {1, 3}, {2, 9}, {3, 15}, {4, 3}, {5, 9}, {6, 15}, {7, 3}, {8, 9}, {9, 15},
};

// The stage tower's treasure box prices (stageTowerBox.txt): the gems of a
// stage's n-th box opened, by stage (from 1).
struct TowerBoxPriceRow {
    int time = 0;
    std::vector<int> byStage;
};
inline const std::vector<TowerBoxPriceRow> kTowerBoxPrices = {
    {1, {20, 20, 20, 20, 20, 20, 25, 25, 25, 25, 25, 25, 30, 30, 30, 30, 30, 30, 35, 35, 35, 35, 35, 35, 40, 40, 40, 40, 40, 40}},
    {2, {40, 40, 40, 40, 40, 40, 45, 45, 45, 45, 45, 45, 50, 50, 50, 50, 50, 50, 55, 55, 55, 55, 55, 55, 60, 60, 60, 60, 60, 60}},
    {3, {60, 60, 60, 60, 60, 60, 65, 65, 65, 65, 65, 65, 70, 70, 70, 70, 70, 70, 75, 75, 75, 75, 75, 75, 80, 80, 80, 80, 80, 80}},
    {4, {80, 80, 80, 80, 80, 80, 85, 85, 85, 85, 85, 85, 90, 90, 90, 90, 90, 90, 95, 95, 95, 95, 95, 95, 100, 100, 100, 100, 100, 100}},
    {5, {100, 100, 100, 100, 100, 100, 105, 105, 105, 105, 105, 105, 110, 110, 110, 110, 110, 110, 115, 115, 115, 115, 115, 115, 120, 120, 120, 120, 120, 120}},
};

// The limit war's goals (sevengoals.txt): each goal and the gift package its
// reward gives.
struct LimitWarGoalRow {
    int id = 0, gift = 0;
};
inline const std::vector<LimitWarGoalRow> kLimitWarGoals = {{1, 5001}, {2, 5002}, {3, 5003}};

}  // namespace kh::devserver::world
