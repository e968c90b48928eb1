#pragma once
// What the fleet's smaller screens keep while they are closed: the request to
// open the profile on the next fleet-position reply, and where it was asked
// from; the dock's start tab chosen before it opened. One module, added with the fleet's controllers.

#include "platform/ModuleSet.h"

namespace kh {

class FleetScreenState : public Module<FleetScreenState> {
public:
    bool personPending = false;
    bool personFromBase = false;
    // The tab a shortcut chose for the dock before it opened (0: none).
    int dockTab = 0;
};

// The live state.
inline FleetScreenState& fleetScreenState() { return FleetScreenState::instance(); }

}  // namespace kh
