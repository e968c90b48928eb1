#pragma once
// The way to the combat-mode hub that the home port's buttons take.

namespace kh {

// Asks for the hub on one list (true: the side modes), without the buttons'
// level gates: the contests' and wars' screens are told to come back to the
// hub, the cards' data is asked for, and the arena's entry reply opens the
// hub (with no arena controller in the set, the hub opens at once).
void requestCombatHub(bool pve);

}  // namespace kh
