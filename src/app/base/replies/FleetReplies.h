#pragma once
// What the fleet's three reply families (ships, blueprints, parts) share:
// the event dispatch without data and the fleet ports when they are in the set.

#include <string_view>

#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"

namespace kh::replies::fleet {


inline FleetPorts* ports() { return FleetPorts::find(); }

}  // namespace kh::replies::fleet
