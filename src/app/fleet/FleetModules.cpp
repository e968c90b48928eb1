/*
 * Puts the fleet into the module set: the controllers first, then the contract that answers for
 * them, then the registrations for the tutorial, the tick, the home port and the places, and last
 * the event listeners. Registering opens no screen by itself: the listeners pass an event's data
 * on to a controller or screen only when that event arrives.
 */
#include "app/fleet/FleetModules.h"

#include "app/fleet/AtlasSystem.h"
#include "app/fleet/FleetContract.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/PartsPanel.h"
#include "app/models/FormationOptData.h"
#include "app/ports/campaign/ChosenEliteCampaignBuilt.h"
#include "app/ports/campaign/ChosenStageShown.h"
#include "app/ports/campaign/PlayerScouted.h"
#include "app/ports/campaign/SweepAttemptsBought.h"
#include "app/ports/Fleet.h"
#include "app/shell/managers/EventManager.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/requests/RequestEvents.h"

namespace kh {

void addFleetModules(ModuleSet& set) {
    set.add<FleetScreenState>();
    set.add<ShipSystem>();
    set.add<RenameSystem>();
    set.add<MarineSystem>();
    set.add<PartsSystem>();
    set.add<PaperSystem>();
    set.add<AtlasSystem>();
    // What the other features ask of the fleet and its gear, bound once.
    set.bind<ports::Fleet>(set.add<FleetContract>());
    addFleetTutorialAnchors();
    addFleetTickRows();
    // Covers the fleet's own controls only; the equipment's and the military rank's entries have
    // their own functions, which are not called from here.
    addFleetHomeEntries();
    addFleetPlaces();
    listen<PartsResolvingInSteps>([](const PartsResolvingInSteps& e) { PartsResolvePanel::setIsStepResolve(e.running); });
    listen<ports::PlayerScouted>([](const ports::PlayerScouted& e) { MarineSystem::instance().setRankLevel(e.level); });
    // The campaign map showing what a blueprint source chose, and the sweep's
    // purchase that changes the counts the source screens show.
    listen<ports::ChosenStageShown>([](const ports::ChosenStageShown& e) {
        PaperSystem::CreateClippingNode({e.x, e.y}, e.width, e.height);
    });
    listen<ports::ChosenEliteCampaignBuilt>(
        [](const ports::ChosenEliteCampaignBuilt& e) { PaperSystem::onStepSpecialStage(e.campaign); });
    listen<ports::SweepAttemptsBought>([](const ports::SweepAttemptsBought&) {
        // The event's data is not used: the lists of both source screens are refreshed, whichever
        // of them the purchase was made from.
        PaperPieceFromPanel::refreshList();
        PaperPieceOutComePanel::refreshList();
    });
}

}  // namespace kh
