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

namespace kh::msg {
class DropList;
}

namespace kh::ports {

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
