#pragma once
// The NPC ships as the local server keeps them: the columns of the shipped
// NPC table (npcData.txt) its fights read. ShippedRowCopiesTest holds the
// copy to the shipped file.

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

}  // namespace kh::devserver::world
