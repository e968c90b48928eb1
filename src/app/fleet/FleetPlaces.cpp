// The fleet's places: the screens other features send the player to
// (ports/Fleet.h), opened as the fleet's own controls open them.

#include "app/fleet/AtlasSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationGetPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/ports/Fleet.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/fleet/Atlas.h"
#include "app/ports/fleet/BlueprintDraw.h"
#include "app/ports/fleet/CaptainShop.h"
#include "app/ports/fleet/Captains.h"
#include "app/ports/fleet/CloseFormation.h"
#include "app/ports/fleet/Dock.h"
#include "app/ports/fleet/DockTab.h"
#include "app/ports/fleet/FleetFormation.h"
#include "app/ports/fleet/FleetScreen.h"
#include "app/ports/fleet/FormationLearnt.h"
#include "app/ports/fleet/KeptAtlasNotices.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/MedalList.h"
#include "app/ports/fleet/MedalLists.h"
#include "app/ports/fleet/PartsScreen.h"
#include "app/ports/fleet/PieceSources.h"
#include "app/ports/fleet/PlayerProfile.h"
#include "app/ports/fleet/Refit.h"
#include "app/ports/fleet/ScienceTab.h"
#include "app/ports/fleet/Seiko.h"
#include "app/ports/fleet/Shipyard.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh {

// Ties each place type to its opener. The opener reads the place's fields, such as p.tab or
// p.position, and calls the controller, so a feature that sends the player here needs only the
// port's header.
void addFleetPlaces() {
    // A task's shortcut to the dock on a tab: the dock's lists as the dock
    // building asks for them, with the shortcut's captain and bag lists first.
    places::add<ports::DockTab>([](const ports::DockTab& p) {
        auto& s = SocketSender::instance();
        s.DceCaptainPieceList();
        s.DceCaptainData();
        s.getBagItemData();
        s.getPaperList();
        s.getShipList();
        s.getSoliderList();
        s.DceCaptainList();
        ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
        // Set after the open call has returned, so nothing done in that call can replace the tab
        // the caller chose.
        DockPanel::setChageTag(p.tab);
        DecorationListSystem::onEnterRequest();  // the medals' lists
        s.GetSeikoList();
    });
    places::add<ports::FleetScreen>([](const ports::FleetScreen&) {
        // The callback kind is set before the frame is shown, the order showFrame() in FleetKit.h
        // keeps as well.
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
        LoadingFrame::instance().LoadingFrame_Show();
        MarineSystem::instance().SetMarineSystem_Open(true);
    });
    places::add<ports::FleetFormation>(
        [](const ports::FleetFormation&) { MarineSystem::instance().openFormationPanel(); });
    // The caller names a position, not a ship: the ship is looked up when the place opens, so the
    // refit screen gets whichever ship stands there at that moment.
    places::add<ports::Refit>(
        [](const ports::Refit& p) { RefitPanel::open(MarineSystem::shipAt(p.position)); });
    places::add<ports::CaptainShop>([](const ports::CaptainShop&) { JianZhangShopPanel::open(); });
    places::add<ports::PieceSources>([](const ports::PieceSources&) { PaperSystem::instance().openPieceFromPanel(); });
    places::add<ports::LineUp>([](const ports::LineUp& p) {
        // p.open is passed through, so unlike the FleetScreen place this one can also carry false
        // to the controller.
        MarineSystem::instance().SetMarineSystem_Open(p.open, p.formation, {}, p.tower);
    });
    // Makes the open call alone and requests no lists; DockTab is the place that asks for the
    // dock's lists as well.
    places::add<ports::Dock>([](const ports::Dock&) { ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK); });
    places::add<ports::Shipyard>([](const ports::Shipyard& p) {
        PaperSystem::instance().GetPaperPiece();
        auto& ships = ShipSystem::instance();
        // Has to come before the open call, so that the shipyard opens with the caller's combine
        // type already in place. The home port's shipyard button does not set it.
        ships.setCombineType(p.combine);
        ships.SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    });
    places::add<ports::PartsScreen>([](const ports::PartsScreen&) { PartsSystem::instance().SetPartsSystem_Open(true); });
    places::add<ports::KeptAtlasNotices>([](const ports::KeptAtlasNotices&) {
        // Without a kept package there is nothing to show, and the place does nothing.
        if (!AtlasMainPanel::hasPkg()) return;
        AtlasMainPanel::showPending();
        // Cleared only once the notices have been shown, so that a second visit does not show the
        // same package again. Clearing it first would take the package away before showPending()
        // runs.
        AtlasMainPanel::clearPkg();
    });
    places::add<ports::Atlas>([](const ports::Atlas& p) { AtlasSystem::instance().OpenTuJianSocket(p.kind); });
    places::add<ports::PlayerProfile>([](const ports::PlayerProfile&) { PersonInfPanel::SetPersonInfPanel_Open(true); });
    places::add<ports::FormationLearnt>([](const ports::FormationLearnt& p) { FormationGetPanel::new_(p.formation); });
    places::add<ports::CloseFormation>([](const ports::CloseFormation&) { FormationPanel::close(); });
    places::add<ports::BlueprintDraw>(
        [](const ports::BlueprintDraw& p) { PaperSystem::instance().showDraw(p.papers, p.ten, p.kind, p.again, p.drawItems); });
}

// addFleetModules() does not call this, so these places open nothing until the equipment's side
// has registered them.
void addGearPlaces() {
    places::add<ports::ScienceTab>(
        [](const ports::ScienceTab& p) { ScienceSystem::instance().openNewSciencePanel(p.tab); });
    // p.training goes through to the panel, while the home port's precision gear notice calls the
    // same method with its default.
    places::add<ports::Seiko>([](const ports::Seiko& p) { JingGongSystem::instance().openJingGongPanel(p.training); });
    places::add<ports::Captains>([](const ports::Captains&) { JianZhangSystem::instance().OpenPanelSocket(); });
    // Makes no unlock check of its own, unlike the drawer's medals button; a caller that needs one
    // can ask unlock() of ports::Fleet.
    places::add<ports::MedalList>(
        [](const ports::MedalList& p) { DecorationListSystem::instance().openPanel(false, p.tab); });
    // Asks for the medals' lists without opening their panel, through the same call the dock makes
    // when it opens.
    places::add<ports::MedalLists>([](const ports::MedalLists&) { DecorationListSystem::onEnterRequest(); });
}

}  // namespace kh
