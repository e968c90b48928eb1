// The home port's controls of the fleet, its equipment and the military rank
// (app/ports/HomeEntries.h): the bottom bar's fleet buttons, the atlas and
// the medals in the drawer, the player's head, the rank area, the buildings
// of the fleet and the equipment, and the first-open notices of their screens.
#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/fleet/AtlasSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/MilitarySystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/requests/SocketSender.h"
#include "app/ports/Fleet.h"
#include "app/ports/HomeEntries.h"

namespace kh {

using namespace scenekit;
using ports::HomeRedraw;

namespace {

// Takes a pointer to one of CanUseSystem's flag getters and calls it on the current instance, so a
// dot reads its flag when it is asked for, not when its entry is added.
bool canUse(bool (CanUseSystem::*get)() const) { return (CanUseSystem::instance().*get)(); }

// The airport's aircraft centre opens at level 140.
constexpr int kAirportLevel = 140;

// The notices below pass 1 for the papers, 2 for the medals and 3 for the captains; the atlas
// button itself passes 1, like the paper notice.
void openAtlas(int kind) {
    AtlasSystem::instance().OpenTuJianSocket(kind);
}

void openShips(int mode) {
    ShipSystem::instance().SetShipSystem_Open(mode);
}

// The second argument is the one the LineUp place fills with its formation field: true here for
// the notice, false for the formation button below.
void openFormation() {
    MarineSystem::instance().SetMarineSystem_Open(true, true);
}

}  // namespace

// The fleet's controls (addFleetModules).
void addFleetHomeEntries() {
    // An entry sets only the parts its control has: "parts" holds an action and leaves its dot to
    // the separate "partsDot", while "shipyard" holds both.
    ports::addHomeEntries({
        {.key = "parts",
         .open =
             [] {
                 // The screen opens before its three lists are asked for, so opening cannot rely
                 // on the replies to these requests.
                 PartsSystem::instance().SetPartsSystem_Open(true);
                 send([](SocketSender& ss) { ss.getShipList(); });
                 send([](SocketSender& ss) { ss.getSoliderList(); });
                 send([](SocketSender& ss) { ss.getPartsList(); });
             }},
        {.key = "formation",
         .open =
             [] {
                 // The loading frame goes up before the open call, the order the FleetScreen place
                 // keeps too.
                 loadingFrame(1);
                 MarineSystem::instance().SetMarineSystem_Open(true, false, {}, false);
             }},
        {.key = "partsDot", .dot = [] { return canUse(&CanUseSystem::getPartUseFlag); }},
        {.key = "formationDot", .dot = [] { return canUse(&CanUseSystem::getSoldierUseFlag); }},
        {.key = "atlas", .open = [] { openAtlas(1); }},
        {.key = "atlasDot",
         .dot = [] { return canUse(&CanUseSystem::getTuJianFlag) || canUse(&CanUseSystem::getCapCollectFlag); },
         .redraw = HomeRedraw::WhenAsked},
        // The player's profile from the head picture.
        {.key = "profile",
         .open =
             [] {
                 // Set ahead of the open call so that it is already in place when the screen
                 // opens; the PlayerProfile place opens the same screen without setting it.
                 PersonInfPanel::SetPersonInfPanel_baseui(true);
                 PersonInfPanel::SetPersonInfPanel_Open(true);
             }},
        {.key = "shipyard",
         .open =
             [] {
                 // The blueprint pieces and the charge count are asked for before the shipyard
                 // opens, the blueprint and ship lists only after it.
                 PaperSystem::instance().GetPaperPiece();
                 send([](SocketSender& s) { s.getPaperChargeCount(); });
                 send([](SocketSender& s) { s.PaperChange(3, 0, 0); });
                 openShips(SHIPSYSTEM_SHIPYARD);
                 send([](SocketSender& s) { s.getPaperList(); });
                 send([](SocketSender& s) { s.getShipList(); });
             },
         .dot = [] { return canUse(&CanUseSystem::getVeveRoeFlag); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "dock",
         .open =
             [] {
                 // These four lists are asked for ahead of the open call, unlike the shipyard's.
                 // The DockTab place sends the same four in the same order, so a list added here
                 // probably belongs there too.
                 send([](SocketSender& s) { s.getPaperList(); });
                 send([](SocketSender& s) { s.getShipList(); });
                 send([](SocketSender& s) { s.getSoliderList(); });
                 send([](SocketSender& s) { s.DceCaptainList(); });
                 openShips(SHIPSYSTEM_DOCK);
                 DecorationListSystem::onEnterRequest();
                 send([](SocketSender& s) { s.GetSeikoList(); });
             },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "paperAtlasNotice", .open = [] { openAtlas(1); }, .redraw = HomeRedraw::WhenAsked},
        {.key = "captainAtlasNotice", .open = [] { openAtlas(3); }, .redraw = HomeRedraw::WhenAsked},
        {.key = "medalAtlasNotice", .open = [] { openAtlas(2); }, .redraw = HomeRedraw::WhenAsked},
        {.key = "formationNotice", .open = openFormation, .redraw = HomeRedraw::WhenAsked},
    });
}

// The equipment's controls (addGearModules): the medals in the drawer, the
// precision equipment's dot there, the command centre (captains), the
// technology building (science) and the airport.
void addGearHomeEntries() {
    // The unlock and level checks sit inside the lambdas and run at each tap or dot query, so an
    // entry added at level 10 starts to work at its level without being added again.
    ports::addHomeEntries({
        {.key = "medals",
         .open =
             [] {
                 // While the medals are locked the tap ends with the toast and no panel opens.
                 // FleetContract answers ports::Fleet from the same unlock(), so the campaign and
                 // this button agree.
                 if (!DecorationDataSystem::unlock()) return toast(text("btn_dec_tips"));
                 // The drawer lands on tab 1; the MedalList place makes the same call with a tab
                 // of its caller's choosing.
                 DecorationListSystem::instance().openPanel(false, 1);
             }},
        {.key = "medalsDot", .dot = [] { return canUse(&CanUseSystem::getDecUseFlag); }},
        {.key = "precisionGearDot",
         .dot = [] { return canUse(&CanUseSystem::getJingGongUseFlag); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "captains",
         .open =
             [] {
                 // Level 49 gets the toast and level 50 passes. The dot below repeats the bound so
                 // that it does not invite a tap that would be refused; change both together.
                 if (playerLevel() < 50) return toast(text("panel_jianzhang_60jicheck"));
                 send([](SocketSender& s) { s.DceExchangeCaptainCount(); });
                 JianZhangSystem::instance().OpenPanelSocket();
             },
         .dot = [] { return playerLevel() >= 50 && canUse(&CanUseSystem::getJianzhangUseFlag); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "science",
         .open =
             [] {
                 // Level 13 is refused and level 14 passes; the toast is given the same number, so
                 // the two have to move together.
                 if (playerLevel() < 14) return levelToast(14);
                 ScienceSystem::instance().openNewSciencePanel(1);
             },
         .dot =
             [] {
                 // One dot stands for three flags: the science, medal or talent flag alone is
                 // enough to light it.
                 return canUse(&CanUseSystem::getScienceUseFlag) || canUse(&CanUseSystem::getMedalUseFlag) ||
                        canUse(&CanUseSystem::getTelentUseFlag);
             },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "aircraftCentre",
         .open =
             [] {
                 // The constant feeds this check, the toast and the dot: at level 139 the tap only
                 // shows the toast and the dot stays off, at 140 both work.
                 if (playerLevel() < kAirportLevel) return levelToast(kAirportLevel);
                 PlaneSystem::instance().requestOpenPlaneCenter();
             },
         .dot = [] { return playerLevel() >= kAirportLevel && canUse(&CanUseSystem::getAirplaneBuildItemFlag); },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "precisionGearNotice",
         .open =
             [] {
                 JingGongSystem::instance().openJingGongPanel();
             },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "captainsNotice",
         .open =
             [] {
                 // Goes straight to the open request, without the level check and the exchange
                 // count request of the captains button.
                 JianZhangSystem::instance().OpenPanelSocket();
             },
         .redraw = HomeRedraw::WhenAsked},
        {.key = "talentNotice",
         .open =
             [] {
                 // Opens on tab 3, where the science building opens on tab 1; the ScienceTab place
                 // passes its tab through the same argument.
                 ScienceSystem::instance().openNewSciencePanel(3);
             },
         .redraw = HomeRedraw::WhenAsked},
    });
}

// The military rank's area of the top bar, with its dot (addMilitaryModules).
void addMilitaryHomeEntries() {
    ports::addHomeEntries({
        {.key = "militaryRank",
         .open =
             [] {
                 auto& m = MilitarySystem::instance();
                 // Marks the controller open before the panel is asked for, so the flag already
                 // stands when OpenPanel() runs.
                 m.setOpen(true);
                 m.OpenPanel();
             }},
        {.key = "militaryRankDot", .dot = [] { return canUse(&CanUseSystem::getMilitaryUseFlag); }},
    });
}

}  // namespace kh
