// The standard world's part for battles: a battle start is answered with the
// recorded campaign battle (its start reply, then its report), in the form
// of the battle type asked for and with the visiting player's own fleet on
// the attacking side.

#include <string>

#include "RecordedBattle.h"
#include "WorldParts.h"

namespace kh::devserver::world {

namespace {

// The recorded start reply as the answer to a start of `type`, its fleet
// named by the visitor's uid.
std::string startOfType(int type) {
    std::string text = kRecordedBattleStart;
    auto swap = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    swap("type: 1 ", "type: " + std::to_string(type) + " ");
    swap("uid: \"30001\"", "uid: \"{uid}\"");
    return text;
}

// The battle types whose start goes out as a plain battle start request:
// campaign and elite stages, arena, pirates and transport lines, plunder,
// oil field, armada, stage tower, world campaign, ocean cruise, plane stages.
const int kPlainStartTypes[] = {1, 2, 3, 4, 5, 8, 9, 14, 16, 40, 44, 47};

}  // namespace

void addBattleWorld(nlohmann::json& world) {
    auto& r = world["replies"];
    auto battle = [](int type) {
        return nlohmann::json::array({reply("DseBattleStart", startOfType(type)), reply("DseBattleInfo", kRecordedBattleInfo)});
    };
    r["DceBattleStart"] = battle(1);
    for (int type : kPlainStartTypes) r["DceBattleStart type=" + std::to_string(type)] = battle(type);
}

}  // namespace kh::devserver::world
