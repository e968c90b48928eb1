#pragma once
// A fight as the local server computes it: the player's line-up against a
// fleet of NPC ships, its outcome decided by the two sides' power (one rule,
// battleOutcome), and the report the client replays: the battle start (the
// two sides, stars, pay) and the rounds, in which the losing side sinks.
//
// The player's side is the account's line-up (state["fleet"]["tactic"]):
// each ship with the figures of its record (state["fleet"]["ships"], its
// training added), its level and name, and the captain of its fleet
// position (state["fleet"]["soldiers"]), who raises the ship's attack and
// defences by one hundredth for each of its levels (state["gear"]["captains"]). The other side is a fleet of rows of the NPC
// table (FleetRows.h), one ship a formation position, named by the caller
// (a stage's table, an opponent's level).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rules.h"
#include "battle.pb.h"

namespace kh::devserver::world {

// A ship's power as the fleet screens compute it: each of its figures times
// the weight of its row of the power table (FleetRows.h), the whole part of
// each term added: its attack by the weight of its ship row's attack type (a
// ship without a ship row, an NPC's, by the first), the two defences, hit
// points, speed, hit, evasion, critical hit, critical defence and critical
// damage, and its normal, active and circle skill by their levels.
long long shipPower(const msg::BattleShip& s);
// One side's fleet power: the sum of its formation ships' power (the bench
// does not count).
long long fleetPower(const msg::TacticInfo& side);

// The outcome of a fight of a side of power `attacker` against one of
// power `defender`: the attacker wins when its power is at least the
// defender's, with 3 stars at one and a half times it or more, 2 at 1.2
// times or more, 1 below; a lost fight has no stars. A defender without
// power loses with 3 stars.
struct BattleOutcome {
    bool won = false;
    int stars = 0;
};
BattleOutcome battleOutcome(long long attacker, long long defender);

// The account's line-up as a side of the report: its ships (none when the
// line-up holds none the account owns) under the commander's uid, name,
// level, camp, head and VIP level, with its power.
msg::TacticInfo lineUpSide(const nlohmann::json& state, const std::string& uid);
msg::TacticInfo lineUpSide(Exchange& ex);
// The same for another line-up of the account's ships (a mode's own fleet).
msg::TacticInfo lineUpSide(const nlohmann::json& state, const std::string& uid, const msg::TacticInfo& tactic);
// The commander's power: the line-up's fleet power (0 without a ship), which
// the commander's record carries and every change of the line-up, its ships
// or their captains moves.
long long lineUpPower(const nlohmann::json& state);

// The NPC fleet of `npcIds` (formation positions in order; ids the NPC
// table does not hold are left out) as a side of the report, `uid` and
// `name` its own.
struct EnemyFleet {
    std::string uid, name;
    std::vector<int> npcIds;
};
msg::TacticInfo npcSide(const EnemyFleet& fleet);
// An opponent known only by its level (a player of the arena, plunder, the
// stage tower): one ship for each ten levels (at least one, at most six),
// each the strongest NPC of that level or below (the weakest NPC for an
// opponent below them all).
std::vector<int> fleetOfLevel(int level);
// The enemy of a mode whose tables give it no fleet: a patrol of the
// weakest NPC ships.
EnemyFleet patrolFleet(const std::string& uid);
// Another player known by the level a list shows (an opponent, a defender,
// a fighter of a bout the player watches): the NPC fleet of that level
// (fleetOfLevel) under the player's uid, name and level; and its power,
// which the lists show beside the commander's.
msg::TacticInfo playerSide(const std::string& uid, const std::string& name, int level);
long long powerOfLevel(int level);

// A fight of two sides as a report shows it: the sides, the outcome of their
// power (the attacker's won or lost, battleOutcome) and the rounds to it
// (battleRounds). A mode that replays a fight later keeps it (keepDuel: the
// two sides; the rounds follow from them again) and replays the kept one
// (keptDuel), so that a replay shows the fight as it was fought.
struct Duel {
    msg::TacticInfo attacker, defender;
    BattleOutcome outcome;
    msg::BattleInfo rounds;
};
Duel duel(msg::TacticInfo attacker, msg::TacticInfo defender);
// The defender's ships whose ids the attacker's use too (two NPC fleets
// both count from e1) renamed d1, d2, ... by their place, the captain's with
// them: a report names every ship once, and the battle scene keys its ships
// by id. duel() and every battle start's report do it before their rounds.
void keepShipsApart(const msg::TacticInfo& attacker, msg::TacticInfo& defender);
nlohmann::json keepDuel(const Duel& fight);
Duel keptDuel(const nlohmann::json& kept);

// The rounds of a fight of the two sides to the outcome: each round every
// ship still afloat fires once, the fastest first (the attacker's before the
// defender's at equal speed, then by position); the winner's ships fire at
// the first enemy afloat, hard enough to sink the whole losing side in about
// four rounds; the loser's at the winner's ship with the most hit points
// left, never sinking it, so that the winner keeps more of its hit points
// the more stars it earned. A side of eight ships with a bench brings its
// bench ships in as its ships sink. The two sides' hit points in the start
// are those they begin with.
msg::BattleInfo battleRounds(const msg::TacticInfo& attacker, const msg::TacticInfo& defender,
                             const BattleOutcome& outcome);

}  // namespace kh::devserver::world
