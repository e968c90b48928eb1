#pragma once
// The modules of this feature, one adder per area, each called by the
// composition root at its place in the module order; each binds the ports it
// owns.

#include "platform/ModuleSet.h"

namespace kh {

void addArenaModules(ModuleSet& set);  // the arena, its daily attempts, the weekly tournament
void addCrossServerModules(ModuleSet& set);  // the cross-server activity list, the cross-server and global arenas, the rush-hour ladder, plunder
void addChampionshipModules(ModuleSet& set);  // the championship and the peak challenge
void addPlunderModules(ModuleSet& set);  // plunder (from addCrossServerModules)
void addRushHourModules(ModuleSet& set);  // the rush-hour ladder (from addCrossServerModules)
void addGuildTournamentModules(ModuleSet& set);  // the guild tournament (from addChampionshipModules)
// The contests' rows of the main tick, one list for each of the first three adders.
enum class ContestArea { Arena, CrossServer, Championship };
void addContestTickRows(ContestArea area);
// Their controls of the home port, likewise.
void addContestHomeEntries(ContestArea area);

// The battle modes of each area (ports/BattleModes.h), registered by its adder.
void addArenaBattleModes();
void addPlunderBattleModes();
void addCrossServerBattleModes();
void addRushHourBattleModes();
void addChampionshipBattleModes();
void addGuildTournamentBattleModes();

}  // namespace kh
