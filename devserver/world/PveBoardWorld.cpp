// The standard world's part for the fleet race and the plot encounter board.
// The race: five fleets under way, no bet yet; a bet on one of them is
// kept (one a day), a shot passes. The board: plot 1 with three attempts a day; entering puts the
// player on the first point with three free rolls; a roll gives four steps;
// a move onto point 2 finds a chest of gold, onto point 3 (a computer fleet)
// the line-up's battle against that fleet (addPveBoardRules), graded by its
// stars; any other move is refused as out of reach.

#include <string>

#include "BattleReport.h"
#include "ModeFleetRows.h"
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

// The board's moves: onto point 2 a chest of 5000 gold, onto point 3 the
// NPC fleet of its map row (plotInstanceMap.txt: point 3 of plot 1 is a
// fleet point of NPC row 1), any other point out of reach.
constexpr int kPlotChestPoint = 2, kPlotFleetPoint = 3, kPlotFleetNpc = 1;
constexpr int kPlotChestGold = 5000;
// An NPC fleet of the plot NPC table is named by its row plus 50000.
constexpr int kPlotNpcUid = 50000;
// A battle graded by its stars; the experience a won one brings (the
// plot's expAll, 1000, by three tenths, as the client shows it).
constexpr int kPlotStarBattle = 2, kPlotBattleExp = 300;
constexpr int kPlotOutOfReach = 3;

void plotMove(const msg::DcePlotCopyWarMove& q, Exchange& ex) {
    msg::DsePlotCopyWarMove move;
    move.set_pos(q.pos());
    if (q.pos() == kPlotChestPoint) {
        move.set_sucess(0);
        move.set_hasbattle(0);
        move.set_eventtype(1);
        move.set_eventid(1);
        move.set_times(1);
        auto* d = move.mutable_drops()->add_droplist();
        d->set_type(3);
        d->set_id(0);
        d->set_count(kPlotChestGold);
        ex.reply(move);
        ex.reply("DsePlotCopyWarData", boardState(2, 3, 2, true));
        return grantDrops(ex, move.drops());
    }
    if (q.pos() != kPlotFleetPoint) {
        move.set_sucess(kPlotOutOfReach);
        return ex.reply(move);
    }
    // The line-up against the point's fleet: its stars grade the battle.
    const auto fight = duel(lineUpSide(ex), npcSide({std::to_string(kPlotNpcUid + kPlotFleetNpc), "",
                                                     fleetOfRow(plotNpcRows(), kPlotFleetNpc)}));
    move.set_sucess(0);
    move.set_hasbattle(kPlotStarBattle);
    move.set_stars(fight.outcome.stars);
    move.set_times(1);
    *move.mutable_attc() = fight.attacker;
    *move.mutable_defs()->mutable_def() = fight.defender;
    *move.mutable_defs()->mutable_battle() = fight.rounds;
    ex.reply(move);
    ex.reply("DsePlotCopyWarData", boardState(3, 3, 2, false));
    if (fight.outcome.won) {
        payBattle(ex, 0, kPlotBattleExp);
        countPlay(ex, Play::PlotBattleWon);
        countPlay(ex, Play::BattleWon);
    }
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
    r["DcePlotCopyWarBattleInfo"] = {reply("DsePlotCopyWarBattleInfo", "pos: 5 name: \"Raider\" power: 99000")};
    r["DcePlotCopyWarSweep"] = {reply("DsePlotCopyWarSweep", "res: 0 exp: 300 droplist { droplist { type: 3 id: 0 count: 2000 } }")};
}

void addPveBoardRules(Rules& rules) { rules.on<msg::DcePlotCopyWarMove>(plotMove); }

}  // namespace kh::devserver::world
