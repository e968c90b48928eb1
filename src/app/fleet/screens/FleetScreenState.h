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
    // The kind of the choice dialog whose box request went out last: its
    // reply goes to that dialog (1 before any).
    int boxOpenType = 1;
};

// The live state.
inline FleetScreenState& fleetScreenState() { return FleetScreenState::instance(); }

// The kind of the choice dialog a box reply goes to (the first one when the set has no state).
inline int boxOpenType() {
    const auto* s = FleetScreenState::find();
    return s ? s->boxOpenType : 1;
}

}  // namespace kh
