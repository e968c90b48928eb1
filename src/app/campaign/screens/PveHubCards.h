#pragma once
// The side modes on the combat-mode hub: their cards, their jump targets and
// the links the task lists leave for the hub, and the entries that open a
// mode over the hub (a tap on its card, the return from its battle).

#include <optional>

namespace kh {

// Registers the side modes' cards and jump targets.
void addPveHubRecords();
// The entries the battles' returns run: each opens the hub beneath and the
// mode's own entry (the oil-field defence, the stage tower). The gold island
// over the hub takes (sea, page, data only, occupation flag): without a sea
// or page the first page of sea 2, without a flag the occupied islands.
void openDefence();
void openTower();
void goldIslandOverHub(int sea, int page, bool dataOnly, std::optional<bool> flag);

// The ocean cruise and the offshore exercise over the hub: the mode's gate
// first (its toast names the level), then the hub beneath and the mode's
// request; its screen opens on the reply.
void openCruiseOverHub();
void openExerciseOverHub();

}  // namespace kh
