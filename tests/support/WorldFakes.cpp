#include "WorldFakes.h"

#include "ActivitiesFake.h"
#include "BattleFake.h"
#include "CampaignFake.h"
#include "EventsFake.h"
#include "FleetFake.h"
#include "HomeFake.h"
#include "LoginFake.h"
#include "ServicesFake.h"
#include "TutorialFake.h"

namespace kh::test {

WorldFakes bindWorldFakes(ModuleSet& set) {
    WorldFakes fakes;
    fakes.tutorial = &TutorialFake::bindIn(set);
    fakes.home = &HomeFake::bindIn(set);
    fakes.login = &LoginFake::bindIn(set);
    // The battle and the fleet, as fakes of their contracts that record what
    // the area asks of them; an area that adds them binds the real ones.
    BattleFake::bindIn(set);
    // The campaign likewise (the login replies ask it for its first requests).
    fakes.campaign = &addCampaignFake(set);
    // The player services likewise (the mode screens stop the radio's marquee).
    ServicesFake::bindIn(set);
    // The activities likewise (the drop lookup asks them for the drops no table names).
    ActivitiesFake::bindIn(set);
    fakes.events = &EventsFake::bindIn(set);
    return fakes;
}

FleetFake& bindFleetFake(ModuleSet& set) { return FleetFake::bindIn(set); }

void clearHeard(EventsFake& events) { events.calls.clear(); }

}  // namespace kh::test
