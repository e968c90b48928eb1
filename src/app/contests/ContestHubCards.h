#pragma once
// The contests on the combat-mode hub: each area's cards and jump targets,
// registered by the area's adder, and the entries that open a contest over
// the hub (its card, its battle's return).

namespace kh {

void addArenaHubRecords();        // the arena, the weekly tournament
void addPlunderHubRecords();      // plunder
void addCrossServerHubRecords();  // the global arena, the cross-server arena, the cross-server guild battle, the rush-hour ladder
void addChampionshipHubRecords();  // the championship, the peak challenge
void addGuildTournamentHubRecords();  // the guild tournament

// The way back of a contest's battle to its contest over the hub: each checks
// its contest's gate (its text as a toast), opens the hub beneath where the
// contest wants it, then the contest.
void backToArena();
void backToPlunder();
void backToGlobalArean(bool fromContest);
void backToGlobalGuildBattle();
// The cross-server arena: the hub, the arena, then the sub-screen the replay came from.
void backToWorldBattle();
// The same without the hub: the arena and the sub-screen the replay came from.
void openWorldBattleWhereLeft();
// Whether the global arena opens over the hub (the cross-server list clears it).
void setGlobalAreanOverHub(bool overHub);

}  // namespace kh
