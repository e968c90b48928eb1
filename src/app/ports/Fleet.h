#pragma once
// The operations of the fleet that other features and the layers below call:
// ships, dock and shipyard, line-up and formations, parts, blueprints and the
// atlas, and the gear (science, captains, aircraft, refits, precision
// equipment, medals and the gift-box choices the bag opens). One contract (see
// platform/Contract.h), implemented by the fleet's `FleetContract` and bound
// where the fleet is added (`addFleetModules`); each body is what the call
// does while no fleet is bound.

#include <functional>
#include <string>
#include <vector>

#include "platform/Contract.h"

namespace kh {

// The screens ShipSystem.SetShipSystem_Open opens.
inline constexpr int SHIPSYSTEM_DOCK = 1;
inline constexpr int SHIPSYSTEM_SHIPYARD = 2;

}  // namespace kh

namespace kh::ports {

// Whether a free aircraft build is due has changed (the buildings' marks read it).
struct FreeAircraftBuildChanged {
    static constexpr const char* kName = "FreeAircraftBuildChanged";
};
// The aircraft centre's next free build item comes in `seconds`.
struct NextFreeAircraftBuild {
    static constexpr const char* kName = "NextFreeAircraftBuild";
    long long seconds = 0;
};
struct AlloysAutoResolved {
    static constexpr const char* kName = "AlloysAutoResolved";
};

// ---- the fleet's places (ports/Places.h: `ports::open(DockTab{.tab = 4})`) ----
// The dock on a tab, with the lists the dock building asks for.
struct DockTab {
    static constexpr const char* kPlace = "DockTab";
    int tab = 0;
};
// The fleet screen, asked for as the home port asks (behind the loading frame).
struct FleetScreen {
    static constexpr const char* kPlace = "FleetScreen";
};
// The stage tower's line-up: the fleet screen on its formation page.
struct FleetFormation {
    static constexpr const char* kPlace = "FleetFormation";
};
// The refit of the ship at a fleet position (the first refittable ship when
// that position holds none).
struct Refit {
    static constexpr const char* kPlace = "Refit";
    int position = 0;
};
// The science centre on a tab (1 is its first).
struct ScienceTab {
    static constexpr const char* kPlace = "ScienceTab";
    int tab = 1;
};
// The precision equipment's screen, on its first view; with `training`, on
// the training of its first piece listed.
struct Seiko {
    static constexpr const char* kPlace = "Seiko";
    bool training = false;
};
// The captain recruitment: the captain shop's recruit and exchange screen.
struct CaptainShop {
    static constexpr const char* kPlace = "CaptainShop";
};
// The blueprint pieces' sources (the campaign's stage lists feed it).
struct PieceSources {
    static constexpr const char* kPlace = "PieceSources";
};
// The fleet screen asked for (`open`; with the formation screen: the
// formation choice is the caller's wish only, the fleet screen opens on its
// own page), or the stage tower's line-up in place of the plain one
// (`tower`); it opens when its lists come.
struct LineUp {
    static constexpr const char* kPlace = "LineUp";
    bool open = true;
    bool formation = false;
    bool tower = false;
    bool operator==(const LineUp&) const = default;
};
// The dock, opened by the ship list the caller asks for.
struct Dock {
    static constexpr const char* kPlace = "Dock";
};
// The shipyard on a combine view, with the blueprint pieces' list asked for;
// it opens by the ship list the caller asks for.
struct Shipyard {
    static constexpr const char* kPlace = "Shipyard";
    int combine = 0;
};
// The parts screen, opened by the lists the caller asks for.
struct PartsScreen {
    static constexpr const char* kPlace = "PartsScreen";
};

// The atlas notices kept while a battle ran, shown at its end (with the
// battle's power) and dropped; nothing when none were kept.
struct KeptAtlasNotices {
    static constexpr const char* kPlace = "KeptAtlasNotices";
    long long power = 0;
};
// The atlas of a kind (1 the ships'; 4 the aircraft's, opened on its reply).
struct Atlas {
    static constexpr const char* kPlace = "Atlas";
    int kind = 1;
};
// The player's profile screen (the home port's; the fleet builds it).
struct PlayerProfile {
    static constexpr const char* kPlace = "PlayerProfile";
};
// A formation learnt in a battle, shown with the battle's results.
struct FormationLearnt {
    static constexpr const char* kPlace = "FormationLearnt";
    int formation = 0;
};
// Closes the formation screen a tower battle was started from.
struct CloseFormation {
    static constexpr const char* kPlace = "CloseFormation";
};
// The result screen of the shop's single or ten blueprint draw of kind
// `kind`: its blueprints (a ten draw's newly owned ones marked). `again`
// makes the same draw again where it is not the kind's plain draw (the march
// draw, bought at its own price); left empty, again draws the kind plainly.
// `drawItems` are the bag items the kind draws with, whose count the ten
// draw's screen shows (empty for a kind drawn without them).
struct BlueprintDraw {
    static constexpr const char* kPlace = "BlueprintDraw";
    std::vector<int> papers;
    bool ten = false;
    int kind = 0;
    std::function<void()> again{};
    std::vector<int> drawItems{};
};
// The captains' screen, with the lists it shows asked for.
struct Captains {
    static constexpr const char* kPlace = "Captains";
};
// The medal list on its initial tab (1 the first).
struct MedalList {
    static constexpr const char* kPlace = "MedalList";
    int tab = 1;
};
// The medal list's lists (ships, fleet, medals) asked for ahead of its
// screen, as the medal list itself asks for them; nothing opens.
struct MedalLists {
    static constexpr const char* kPlace = "MedalLists";
};

// ---- the changes the fleet tells (events of the bus, EventManager) ----

// A blueprint-source screen was closed without a stage chosen.
struct PieceSourcesClosed {
    static constexpr const char* kName = "PieceSourcesClosed";
};

// The way back at the end of a guided phase was taken (its screens closed):
// the tutorial resumes from the stored step, as on each entry to the home port.
struct GuidedPhaseLeft {
    static constexpr const char* kName = "GuidedPhaseLeft";
};

struct Fleet : Contract<Fleet> {
    static constexpr const char* kContractName = "Fleet";

    // ---- the gear ----
    // Whether the medals are open to the player (their level).
    virtual bool unlock() { return unbound("unlock", false); }

    // ---- what the campaign's replies ask of the blueprint-source screens ----
    // Whether a blueprint-source screen waits for the campaign's lists (the
    // piece-source and the piece-outcome flags), and whether those screens are open.
    virtual bool getPiecePanelIsOpen() { return unbound("getPiecePanelIsOpen", false); }
    virtual bool getPieceOutPanelIsOpen() { return unbound("getPieceOutPanelIsOpen", false); }
    virtual bool pieceFromPanelOpen() { return unbound("pieceFromPanelOpen", false); }
    virtual bool pieceOutComePanelOpen() { return unbound("pieceOutComePanelOpen", false); }
};

}  // namespace kh::ports
