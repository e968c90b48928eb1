#pragma once
// The fleet rows as the local server keeps them: the columns its fights read
// of the shipped NPC table (npcData.txt), and what a ship's power is made of:
// the weights of the power table (powerData.txt), the attack type of each
// ship row (shipData.txt) and the level of each skill row (skillData.txt).
// ShippedRowCopiesTest holds the copies to the shipped files.

#include <array>
#include <utility>
#include <vector>

namespace kh::devserver::world {

struct NpcRow {
    int id = 0, level = 0;
    int fireAtk = 0, explAtk = 0, fireDef = 0, explDef = 0, hp = 0, spd = 0, hit = 0, eva = 0;
    int normalSkill = 0;  // the skill of its every shot
};
// In table order.
const std::vector<NpcRow>& npcRows();
const NpcRow* npcRow(int id);

// The weights of the power table's rows 1 to 14, in row order: the attack of
// attack type 1 and 2, fire and explosion defence, hit points, speed, hit,
// evasion, critical hit, critical defence, critical damage, and the levels of
// the normal, active and circle skill.
const std::array<double, 14>& powerWeights();
// The ship rows' attack types (id, 1 fire or 2 explosion), in table order,
// and one of them (0 for an id the table does not hold).
const std::vector<std::pair<int, int>>& shipAttackTypes();
int shipAttackType(int shipId);
// The skill rows' levels (id, level), in table order, and one of them (0 for
// an id the table does not hold).
const std::vector<std::pair<int, int>>& skillLevels();
int skillLevel(int skillId);

// What a ship's remould costs (shipData.txt): the gold, the blueprint of
// the ship's line and how many of it, the senior blueprints and the remould
// items (bag item 1246) of the ship's row; the remould makes it the row of
// the next id, which must be in the table.
struct ShipRemouldRow {
    int id = 0;
    int gold = 0, paper = 0, papers = 0, seniorPapers = 0, material = 0;
};
inline constexpr int kRemouldMaterialItem = 1246;
inline const std::vector<ShipRemouldRow> kShipRemoulds = {
    {110100, 1000, 1101, 2, 0, 0},  {110101, 2000, 1101, 2, 0, 0},  {110102, 3000, 1101, 2, 0, 0},  {110103, 4000, 1101, 2, 0, 0},
    {110104, 5000, 1101, 2, 0, 0},  {110105, 6000, 1101, 2, 0, 0},  {110106, 7000, 1101, 2, 0, 0},
    {110107, 8000, 1101, 2, 0, 0},  {110108, 9000, 1101, 2, 0, 0},  {110109, 10000, 1101, 2, 0, 0},
    {110110, 11000, 1101, 2, 0, 0}, {110111, 0, 1101, 2, 0, 0},     {120100, 1, 1201, 1, 1, 1},
    {130100, 1, 1301, 1, 1, 1},
};

}  // namespace kh::devserver::world
