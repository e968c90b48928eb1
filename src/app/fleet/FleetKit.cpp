/*
 * Answers whether the guided tutorial runs by asking the tutorial port.
 */
#include "app/fleet/FleetKit.h"

#include "app/ports/Tutorial.h"

namespace kh::fleet {

bool tutorialRunning() { return ports::Tutorial::get().isRun(); }

}  // namespace kh::fleet
