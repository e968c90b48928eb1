// The standard world's part for the fleet race: five fleets under way, no
// bet yet; a bet on one of them is kept (one a day), a shot hits one (the
// board of the plot encounters is SideModeWorld.cpp's).

#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "lottery.pb.h"

namespace kh::devserver::world {

namespace {

std::string fleets() {
    std::string text;
    const int hp[] = {9000, 8200, 7600, 7100, 6500};
    for (int id = 1; id <= 5; ++id)
        text += "fleetsdata { fleetid: " + std::to_string(id) + " hp: " + std::to_string(hp[id - 1]) + " rank: " + std::to_string(id) + " } ";
    return text;
}

}  // namespace

void addPveBoardWorld(nlohmann::json& world) {
    // The race's info, the bet and the shot are answered from the account's state (addPveRules).
    world["state"]["pve"]["fleetGuess"] = textToJson<msg::DseFleetGuess>(
        "fleetid: 0 firetimes: 0 lastfiretime: 0 " + fleets() + "prewguessid: 2 prewfleetsrank: [3, 1, 2, 5, 4]");
}

}  // namespace kh::devserver::world
