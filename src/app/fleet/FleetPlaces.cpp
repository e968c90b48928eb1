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
#include "app/ports/PlaceOpeners.h"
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

void addFleetPlaces() {
    // A task's shortcut to the dock on a tab: the dock's lists as the dock
    // building asks for them, with the shortcut's captain and bag lists first.
    ports::addPlace<ports::DockTab>([](const ports::DockTab& p) {
        auto& s = SocketSender::instance();
        s.DceCaptainPieceList();
        s.DceCaptainData();
        s.getBagItemData();
        s.getPaperList();
        s.getShipList();
        s.getSoliderList();
        s.DceCaptainList();
        ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
        DockPanel::setChageTag(p.tab);
        DecorationListSystem::onEnterRequest();  // the medals' lists
        s.GetSeikoList();
    });
    ports::addPlace<ports::FleetScreen>([](const ports::FleetScreen&) {
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
        LoadingFrame::instance().LoadingFrame_Show();
        MarineSystem::instance().SetMarineSystem_Open(true);
    });
    ports::addPlace<ports::FleetFormation>(
        [](const ports::FleetFormation&) { MarineSystem::instance().openFormationPanel(); });
    ports::addPlace<ports::Refit>(
        [](const ports::Refit& p) { RefitPanel::open(MarineSystem::shipAt(p.position)); });
    ports::addPlace<ports::CaptainShop>([](const ports::CaptainShop&) { JianZhangShopPanel::open(); });
    ports::addPlace<ports::PieceSources>([](const ports::PieceSources&) { PaperSystem::instance().openPieceFromPanel(); });
    ports::addPlace<ports::LineUp>([](const ports::LineUp& p) {
        MarineSystem::instance().SetMarineSystem_Open(p.open, p.formation, {}, p.tower);
    });
    ports::addPlace<ports::Dock>([](const ports::Dock&) { ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK); });
    ports::addPlace<ports::Shipyard>([](const ports::Shipyard& p) {
        PaperSystem::instance().GetPaperPiece();
        auto& ships = ShipSystem::instance();
        ships.setCombineType(p.combine);
        ships.SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    });
    ports::addPlace<ports::PartsScreen>([](const ports::PartsScreen&) { PartsSystem::instance().SetPartsSystem_Open(true); });
    ports::addPlace<ports::KeptAtlasNotices>([](const ports::KeptAtlasNotices&) {
        if (!AtlasMainPanel::hasPkg()) return;
        AtlasMainPanel::showPending();
        AtlasMainPanel::clearPkg();
    });
    ports::addPlace<ports::Atlas>([](const ports::Atlas& p) { AtlasSystem::instance().OpenTuJianSocket(p.kind); });
    ports::addPlace<ports::PlayerProfile>([](const ports::PlayerProfile&) { PersonInfPanel::SetPersonInfPanel_Open(true); });
    ports::addPlace<ports::FormationLearnt>([](const ports::FormationLearnt& p) { FormationGetPanel::new_(p.formation); });
    ports::addPlace<ports::CloseFormation>([](const ports::CloseFormation&) { FormationPanel::close(); });
    ports::addPlace<ports::BlueprintDraw>(
        [](const ports::BlueprintDraw& p) { PaperSystem::instance().showDraw(p.papers, p.ten, p.kind, p.again, p.drawItems); });
}

void addGearPlaces() {
    ports::addPlace<ports::ScienceTab>(
        [](const ports::ScienceTab& p) { ScienceSystem::instance().openNewSciencePanel(p.tab); });
    ports::addPlace<ports::Seiko>([](const ports::Seiko& p) { JingGongSystem::instance().openJingGongPanel(p.training); });
    ports::addPlace<ports::Captains>([](const ports::Captains&) { JianZhangSystem::instance().OpenPanelSocket(); });
    ports::addPlace<ports::MedalList>(
        [](const ports::MedalList& p) { DecorationListSystem::instance().openPanel(false, p.tab); });
    ports::addPlace<ports::MedalLists>([](const ports::MedalLists&) { DecorationListSystem::onEnterRequest(); });
}

}  // namespace kh
