#pragma once
// The enemy fleets of the modes' shipped tables as the local server keeps
// them: each row's NPC ships (ids of npcData.txt) in the order of its fleet
// columns, empty positions left out. ShippedRowCopiesTest holds each copy to
// its shipped file.

#include <utility>
#include <vector>

namespace kh::devserver::world {

struct FleetRow {
    int id = 0;
    std::vector<int> fleet;
};

// The plunder's pirate crews (robNPCData.txt, pos1..pos8), by the crew's id.
const std::vector<FleetRow>& plunderCrewRows();
// The plane stages' missions (leyteBayStageData.txt, pos1..pos8), by mission id.
const std::vector<FleetRow>& planeMissionRows();
// The offshore exercise's stages (OffshoredrillData.txt, position1..position8).
const std::vector<FleetRow>& offshoreStageRows();
// The guild tournament's guards (NewGuildBattleNPCData.txt, pos1..pos8); a
// guard post's row is the first two digits of its NPC index.
const std::vector<FleetRow>& guildGuardRows();
// The second world's stages (CartoonstageData.txt, pos1..pos8), by stage index.
const std::vector<FleetRow>& sndWorldStageRows();
// The plot board's NPC fleets (plotInstanceNpcData.txt, pos1..pos8).
const std::vector<FleetRow>& plotNpcRows();
// The oil field's stages (defenceStageData.txt): the boss that leads each;
// and the gold each pays (defenceStageRewardData.txt: stage, gold; 0 for a
// stage without a row).
const std::vector<FleetRow>& oilFieldStageRows();
const std::vector<std::pair<int, int>>& oilFieldStageGolds();
long long oilFieldStageGold(int stage);
// The gift of each stage's first-win reward (defenceStageRewardData.txt:
// stage, firstReward; 0 for a stage without one).
const std::vector<std::pair<int, int>>& oilFieldFirstRewards();
int oilFieldFirstReward(int stage);

// The anniversary review's battles (threeYearsBattle.txt: its npc list and
// the edition, groupid, it belongs to); the tier k of an edition is the
// edition's k-th row.
struct ReviewBattleRow {
    int id = 0, edition = 0;
    std::vector<int> fleet;
};
const std::vector<ReviewBattleRow>& reviewBattleRows();

// The fleet of the row `id` (empty for a row the table does not hold).
std::vector<int> fleetOfRow(const std::vector<FleetRow>& rows, int id);

}  // namespace kh::devserver::world
