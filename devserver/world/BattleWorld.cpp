// The standard world's part for battles: a battle start is answered with the
// recorded campaign battle (its start reply, then its report).

#include "RecordedBattle.h"
#include "WorldParts.h"

namespace kh::devserver::world {

void addBattleWorld(nlohmann::json& world) {
    world["replies"]["DceBattleStart"] = nlohmann::json::array(
        {reply("DseBattleStart", kRecordedBattleStart), reply("DseBattleInfo", kRecordedBattleInfo)});
}

}  // namespace kh::devserver::world
