// The fleet's rows of the main tick (the profile and skill screens, the
// aircraft centre's dot), on the shared scale of app/ports/TickRows.h.
#include "app/fleet/FleetModules.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"

namespace kh {

void addFleetTickRows() {
    ports::addTickRows({
        {320, "PersonInfPanel.update", 1, [] { PersonInfPanel::update(); }},
        {410, "SkillPanel.refresSkillTimes", 1, [] { SkillPanel::refresSkillTimes(); }},
        {790, "PlaneSystem.tickRefreshPlaneCenterCanUse", 1,
         ports::whileLive(&PlaneSystem::tickRefreshPlaneCenterCanUse)},
    });
}

}  // namespace kh
