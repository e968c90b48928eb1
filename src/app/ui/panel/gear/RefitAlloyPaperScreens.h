#pragma once
// Binds the names that the replies, the controllers and the home port call
// on the refit, alloy and blueprint-source screens (and on the piece gift
// dialogs) to those screens. Called by the module order once the fleet and
// equipment controllers are in the set.

#include <string>

namespace kh {

void bindRefitAlloyPaperScreens();

// The ship of a fleet position 1-14 ("" when empty or out of range).
std::string fleetShipAt(long long position);

}  // namespace kh
