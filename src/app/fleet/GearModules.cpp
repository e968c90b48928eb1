/*
 * Adds the equipment controllers to the module set and ties them to the rest of the program
 * through a jump target, home entries, places and an event listener. Opening the medal list and
 * requesting plane data wait inside callbacks until their jump or event comes.
 */
#include "app/fleet/GearModules.h"

#include "app/fleet/AlloySystem.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/MedalModules.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/ports/campaign/PlaneStagesEntered.h"
#include "app/ports/JumpTargets.h"
#include "app/shell/managers/EventManager.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"

namespace kh {

void addGearModules(ModuleSet& set) {
    set.add<ScienceSystem>();
    set.add<JianZhangSystem>();
    set.add<PlaneSystem>();
    set.add<RefitSystem>();
    set.add<JingGongSystem>();
    // add() gives access to the new controller, so its `shownShipId` hook is filled in before the
    // later modules are added.
    set.add<DecorationDataSystem>().shownShipId = MarinePanel::shownShipId;
    set.add<DecorationListSystem>();
    // The adviser's medal item: the medal list on its second tab, once the
    // combat-mode hub it passes through is up.
    ports::addJumpTarget({{ports::JumpKind::HubMode, 24}, {}, [] {
                              DecorationListSystem::instance().openPanel(false, 2);
                          }});
    set.add<DecorationChangeSystem>();
    addMedalModules(set);
    set.add<AlloySystem>();
    addGearHomeEntries();
    addGearPlaces();
    listen<ports::PlaneStagesEntered>([](const ports::PlaneStagesEntered&) { PlaneSystem::requestAllPlaneData(); });
}

}  // namespace kh
