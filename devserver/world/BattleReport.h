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

#include "Rules.h"
#include "battle.pb.h"

namespace kh::devserver::world {

// One side's fleet power: the sum of its formation ships' power (the bench
// does not count). A ship's power is the whole part of
// attack + (fire defence + explosion defence) / 2 + hit points / 5 + 2 x speed + hit + evasion.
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

// The player's line-up as a side of the report; no ship when the line-up
// holds none the account owns.
msg::TacticInfo lineUpSide(Exchange& ex);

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
