#pragma once
// The side modes on the combat-mode hub: their cards, their jump targets and
// the links the task lists leave for the hub, and the entries that open a
// mode over the hub (a tap on its card, the return from its battle).

namespace kh {

// Registers the side modes' cards and jump targets.
void addPveHubRecords();
// Binds the entries that open a side mode over the hub and the modes'
// redraws of their cards.
void bindPveHubEntries();

// The ocean cruise and the offshore exercise over the hub: the mode's gate
// first (its toast names the level), then the hub beneath and the mode's
// request; its screen opens on the reply.
void openCruiseOverHub();
void openExerciseOverHub();

}  // namespace kh
