#pragma once
// The ways to the combat-mode hub: the home port's buttons', and the
// shortcuts' of the other screens.

#include <optional>

namespace kh {

// Asks for the hub on one list (true: the side modes), without the buttons'
// level gates: the contests' and wars' screens are told to come back to the
// hub, the cards' data is asked for, and the arena's entry reply opens the
// hub (with no arena controller in the set, the hub opens at once).
void requestCombatHub(bool pve);

// The shortcuts' way (an event task's Go): the list when one
// is given, the link armed when one is given, and the arena's entry reply
// asked to open the hub after the gold island's and the transport lines'
// data.
void requestHubOverArena(std::optional<bool> pve, int link);

}  // namespace kh
