#include "ActivitiesFake.h"

#include "app/ports/activities/ActivityButtons.h"
#include "app/ports/activities/ActivityCalendar.h"
#include "app/ports/activities/ActivityHubState.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/ports/activities/ActivityWelfare.h"

namespace kh::test {

const char* const ActivitiesFake::kContractName = ports::ActivityButtons::kContractName;

ActivitiesFake& ActivitiesFake::bindIn(ModuleSet& set) { return StandInFake::bindIn(set); }

// The activities bind every part at once, so one part tells.
bool ActivitiesFake::ownerBound() { return ports::ActivityButtons::bound(); }

}  // namespace kh::test
