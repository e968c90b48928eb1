// The standard world's part for the fleet race and the plot encounter board.
// The race: five fleets under way, no bet yet; a bet on one of them is
// kept (one a day), a shot passes. The board: plot 1 with three attempts a day; entering puts the
// player on the first point with three free rolls; a roll gives four steps;
// a move onto point 2 finds a chest, onto point 3 (a computer fleet) the
// recorded battle, which the player wins; any other move is refused as out
// of reach.

#include <string>

#include <google/protobuf/text_format.h>

#include "RecordedBattle.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "lottery.pb.h"
#include "battle.pb.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

std::string fleets(int shotAt) {
    std::string text;
    const int hp[] = {9000, 8200, 7600, 7100, 6500};
    for (int id = 1; id <= 5; ++id)
        text += "fleetsdata { fleetid: " + std::to_string(id) + " hp: " + std::to_string(hp[id - 1] - (id == shotAt ? 500 : 0)) +
                " rank: " + std::to_string(id) + " } ";
    return text;
}

// The board's state with the player on the point at place `at` (from 1) of the list.
std::string boardState(int at, int steps, int freeRolls, bool chestTaken) {
    return "id: 1 nowpos: " + std::to_string(at) + " laststeps: " + std::to_string(steps) + " lastroll: " +
           std::to_string(freeRolls) + " diarolltimes: 0 buffers: 0 onetimesbuffer: 0 " +
           "allpoints { point_id: 2 event_type: 1 event_id: 1 ispass: " + (chestTaken ? "true" : "false") + " } " +
           "allpoints { point_id: 5 event_type: 2 event_id: 2 } allpoints { point_id: 3 movenpc: 0 }";
}

// The move onto the computer fleet of point 3: the recorded battle, won.
std::string battleMove() {
    msg::DseBattleStart start;
    msg::DseBattleInfo info;
    google::protobuf::TextFormat::ParseFromString(kRecordedBattleStart, &start);
    google::protobuf::TextFormat::ParseFromString(kRecordedBattleInfo, &info);
    msg::DsePlotCopyWarMove move;
    move.set_sucess(0);
    move.set_pos(3);
    move.set_hasbattle(1);
    move.set_stars(3);
    move.set_times(1);
    *move.mutable_attc() = start.atktac();
    *move.mutable_defs()->mutable_def() = start.deftac();
    *move.mutable_defs()->mutable_battle() = info.info();
    *move.mutable_drops() = start.droplist();
    std::string text;
    google::protobuf::TextFormat::PrintToString(move, &text);
    return text;
}

}  // namespace

void addPveBoardWorld(nlohmann::json& world) {
    auto& r = world["replies"];
    // The race's info and the bet are answered from the account's state (addPveRules).
    world["state"]["pve"]["fleetGuess"] = textToJson<msg::DseFleetGuess>(
        "fleetid: 0 firetimes: 0 lastfiretime: 0 " + fleets(0) + "prewguessid: 2 prewfleetsrank: [3, 1, 2, 5, 4]");
    r["DceFleetGuess opcode=3"] = {reply("DseFleetGuess", "opcode: 3 ret: 0 firetimes: 1 lastfiretime: 0 " + fleets(1))};

    r["DcePlotCopyWarOpen"] = {reply("DsePlotCopyWarOpen", "lasttimes: 3")};
    r["DcePlotCopyWarEnter"] = {reply("DsePlotCopyWarData", boardState(1, 0, 3, false)),
                                reply("DsePlotCopyWarEnter", "id: 1 errorcode: 0")};
    r["DcePlotCopyWarRollStep"] = {reply("DsePlotCopyWarRollStep", "errorcode: 0 lastfree: 2 nowstep: 4 diarolltimes: 0")};
    r["DcePlotCopyWarMove"] = {reply("DsePlotCopyWarMove", "sucess: 3")};
    r["DcePlotCopyWarMove pos=2"] = {reply("DsePlotCopyWarMove", "sucess: 0 pos: 2 hasbattle: 0 eventtype: 1 eventid: 1 times: 1 "
                                                                 "drops { droplist { type: 3 id: 0 count: 5000 } }"),
                                     reply("DsePlotCopyWarData", boardState(2, 3, 2, true))};
    r["DcePlotCopyWarMove pos=3"] = {reply("DsePlotCopyWarMove", battleMove()), reply("DsePlotCopyWarData", boardState(3, 3, 2, false))};
    r["DcePlotCopyWarBattleInfo"] = {reply("DsePlotCopyWarBattleInfo", "pos: 5 name: \"Raider\" power: 99000")};
    r["DcePlotCopyWarSweep"] = {reply("DsePlotCopyWarSweep", "res: 0 exp: 300 droplist { droplist { type: 3 id: 0 count: 2000 } }")};
}

}  // namespace kh::devserver::world
