#pragma once
// The contests on the combat-mode hub: each area's cards and jump targets,
// registered by the area's adder, and the entries that open a contest over
// the hub (its card, its battle's return).

namespace kh {

void addArenaHubRecords();        // the arena, the weekly tournament
void addPlunderHubRecords();      // plunder
void addCrossServerHubRecords();  // the global arena, the cross-server arena, the cross-server guild battle
void addChampionshipHubRecords();  // the championship, the peak challenge
void addGuildTournamentHubRecords();  // the guild tournament

}  // namespace kh
