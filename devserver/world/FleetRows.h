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

}  // namespace kh::devserver::world
