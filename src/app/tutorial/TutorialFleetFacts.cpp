// What the guided tutorial hears of the fleet: its screens standing, the
// answers to what its steps sent, and the ship screen's own controls used.
// The fleet tells these whether or not the tutorial runs; each moves the
// tutorial on to the step that names the next control.

#include "app/base/TutorialManager.h"
#include "app/kit/BasePanel.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/ports/fleet/PartFitted.h"
#include "app/ports/fleet/PartsRemouldAnswered.h"
#include "app/ports/fleet/ShipBuildAnswered.h"
#include "app/ports/fleet/ShipScreenAnswered.h"
#include "app/ports/fleet/ShipScreenLeft.h"
#include "app/ports/fleet/ShipScreenNothingSent.h"
#include "app/ports/fleet/ShipTrainingKept.h"
#include "app/ports/fleet/SkillUpgradeAnswered.h"
#include "app/ports/fleet/SoldierSetAnswered.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/shell/managers/EventManager.h"
#include "app/tutorial/TutorialContract.h"
#include "app/tutorial/TutorialSystem.h"

namespace kh {

namespace {

TutorialSystem& tutorial() { return TutorialSystem::instance(); }

void stepWhileRun() { tutorial().stepWhileRun(); }

// The main sequence (no level branch) runs.
bool mainSequenceRuns() { return tutorial().isRun() && TutorialManager::instance().branch_type == 0; }

}  // namespace

void addFleetFacts() {
    // The replies to the skill upgrade and to the part's remould each lead on.
    listen<ports::SkillUpgradeAnswered>([](const auto&) { tutorial().RunStep(); });
    listen<ports::PartsRemouldAnswered>([](const auto&) { tutorial().RunStep(); });
    // A fleet screen whose control the next step points at stands.
    listen<ports::FleetScreenShown>([](const auto&) { stepWhileRun(); });
    // The ship is built: the step that waited for the answer passes, and the
    // next one closes the shipyard. A level branch runs on through its empty
    // position to the close by itself: a second step there would pass over
    // the fleet button the close leads to.
    listen<ports::ShipBuildAnswered>([](const ports::ShipBuildAnswered& e) {
        if (e.res != 0) return;
        stepWhileRun();
        if (TutorialManager::instance().branch_type == 0) stepWhileRun();
    });
    // The ship is in the line-up: the next step closes the fleet.
    listen<ports::SoldierSetAnswered>([](const ports::SoldierSetAnswered& e) {
        if (e.res == 0) stepWhileRun();
    });
    // The ship screen's answers lead on when they succeed. The ship upgrade's
    // leads on whatever its result: the server stores the step with the
    // upgrade's checkpoint anyway, so waiting for a success would hold the
    // player on a step already stored.
    listen<ports::ShipScreenAnswered>([](const ports::ShipScreenAnswered& e) {
        if (e.res == 0 || e.action == ports::ShipScreenAnswered::Action::ShipUpgrade) stepWhileRun();
    });
    listen<ports::ShipTrainingKept>([](const auto&) { stepWhileRun(); });
    // The red button had nothing to send: the main sequence's step on it
    // moves on as the answer would, so that it does not hold the player on
    // the ship's screen.
    listen<ports::ShipScreenNothingSent>([](const auto&) {
        if (mainSequenceRuns()) tutorial().RunStep();
    });
    // The main sequence's phases end on the ship screen's way back: every
    // screen closes and the tutorial resumes from the stored step, as on an
    // entry to the home port. A level branch points at no such way back and
    // moves on from its own controls: there the way back only closes the
    // ship's screen.
    listen<ports::ShipScreenLeft>([](const auto&) {
        if (!mainSequenceRuns()) return;
        BasePanel::CloseAllPanel();
        tutorial().init();
    });
    // The part is fitted: the list closes, and the next step points at the
    // fitted part's slot on the screen below it.
    listen<ports::PartFitted>([](const ports::PartFitted& e) {
        if (!e.listOpen || !tutorial().isRun()) return;
        ports::runTutorialAnchor("PartsChangePanel.close");
        tutorial().RunStep();
    });
}

}  // namespace kh
