#pragma once
// The operations of the fleet that other features and the layers below call:
// ships, dock and shipyard, line-up and formations, parts, blueprints and the
// atlas, and the gear (science, captains, aircraft, refits, precision
// equipment, medals and the gift-box choices the bag opens). One contract (see
// platform/Contract.h), implemented by the fleet's `FleetContract` and bound
// where the fleet is added (`addFleetModules`); each body is what the call
// does while no fleet is bound.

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

// Whether a free aircraft build is due has changed (the buildings' marks read it).
struct FreeAircraftBuildChanged {
    static constexpr const char* kName = "FreeAircraftBuildChanged";
};
// The auto-resolve broke up alloys of a medal list.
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
// The precision equipment's screen, on its first view.
struct Seiko {
    static constexpr const char* kPlace = "Seiko";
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

struct Fleet : Contract<Fleet> {
    static constexpr const char* kContractName = "Fleet";

    // ---- the atlas ----
    // The atlas notices kept while a battle ran: whether there are any, show
    // them (the battle's power comes along; the kept notices are what is
    // shown) and drop them.
    virtual bool hasPkg() {
        unbound("hasPkg");
        return false;
    }
    virtual void showMsg(long long power) {
        (void)power;
        unbound("showMsg");
    }
    virtual void clearPkg() { unbound("clearPkg"); }
    virtual void OpenTuJianSocket(int kind) {
        (void)kind;
        unbound("OpenTuJianSocket");
    }
    // The reward display of drops (the atlas's screen): a sweep's or a mode's
    // (source 0), or another feature's reward with the source it shows.
    virtual void showDrops(const msg::DropList& /*drops*/, int /*source*/) { unbound("showDrops"); }
    // The batch use of a bag item: what `itemId` gave, in the reward display
    // named after it; `mode` 1 for the second batch use, else 0.
    virtual void showItemDrops(const msg::DropList& /*drops*/, int /*itemId*/, int /*mode*/) { unbound("showItemDrops"); }
    // The player's profile screen (the home port's; the fleet builds it).
    virtual void SetPersonInfPanel_Open(bool flag) {
        (void)flag;
        unbound("SetPersonInfPanel_Open");
    }

    // ---- ships, dock, shipyard, line-up ----
    // A formation learnt in a battle, shown with the battle's results.
    virtual void openFormationGet(int formation) {
        (void)formation;
        unbound("openFormationGet");
    }
    // Closes the formation screen a tower battle was started from.
    virtual void closeCurWindow() { unbound("closeCurWindow"); }
    // The level of a player whose fleet is being scouted.
    virtual void setRankLevel(int level) {
        (void)level;
        unbound("setRankLevel");
    }

    // ---- parts ----
    virtual void setIsStepResolve(bool stepped) {
        (void)stepped;
        unbound("setIsStepResolve");
    }

    // ---- blueprints: the shop's blueprint draw ----
    // A single or ten draw of kind `kind` came with these blueprints: the
    // draw's result screen shows them (a ten draw's newly owned ones marked).
    virtual void showBlueprintDraw(const std::vector<int>& /*papers*/, bool /*ten*/, int /*kind*/) {
        unbound("showBlueprintDraw");
    }

    // ---- blueprints: what the blueprint-source screens asked the campaign map to show ----
    virtual void GetPaperPiece() { unbound("GetPaperPiece"); }
    // A shown stage or area is taken once: the map resets it after reading.
    virtual long long Show_StageID() {
        unbound("Show_StageID");
        return 0;
    }
    virtual void resetShow_StageID() { unbound("resetShow_StageID"); }
    virtual int Show_Normal_AreaID() {
        unbound("Show_Normal_AreaID");
        return 0;
    }
    virtual void resetShow_Normal_AreaID() { unbound("resetShow_Normal_AreaID"); }
    virtual int Show_Special_AreaID() {
        unbound("Show_Special_AreaID");
        return 0;
    }
    virtual void resetShow_Special_AreaID() { unbound("resetShow_Special_AreaID"); }
    // The elite stage a blueprint-source screen chose, 0 when none.
    virtual int Show_SpecialStageID() {
        unbound("Show_SpecialStageID");
        return 0;
    }
    virtual void resetShow_SpecialStageID() { unbound("resetShow_SpecialStageID"); }
    // Whether a blueprint source asked for the elite campaign; cleared as it is read.
    virtual bool takeShow_IsSpecialStage() {
        unbound("takeShow_IsSpecialStage");
        return false;
    }
    // The elite campaign the map built, whose icon the pointer needs.
    virtual void onStepSpecialStage(int campaign) {
        (void)campaign;
        unbound("onStepSpecialStage");
    }
    // The stage screen shows the stage a blueprint source chose: the pointer
    // stands over its fight button (its centre in world space and its size).
    virtual void onStepNormalStage(float x, float y, float width, float height) {
        (void)x, (void)y, (void)width, (void)height;
        unbound("onStepNormalStage");
    }
    // The campaign's lists changed: the open piece-source and piece-outcome screens redraw.
    virtual void refreshPieceSources() { unbound("refreshPieceSources"); }
    virtual void refreshPieceOutcomes() { unbound("refreshPieceOutcomes"); }

    // ---- the gear ----
    // The refit screen's link to the fleet raid: read and cleared by the hub when it builds.
    virtual bool ifGotoFleet() {
        unbound("ifGotoFleet");
        return false;
    }
    virtual void setIfGotoFleet(bool on) {
        (void)on;
        unbound("setIfGotoFleet");
    }
    virtual void requestAllPlaneData() { unbound("requestAllPlaneData"); }
    virtual void OpenPanelSocket() { unbound("OpenPanelSocket"); }
    virtual void onEnterRequest() { unbound("onEnterRequest"); }
    // Whether the medals are open to the player (their level).
    virtual bool unlock() {
        unbound("unlock");
        return false;
    }
    // The medal list on its initial tab (1 the first).
    virtual void openPanel(int tab) {
        (void)tab;
        unbound("openPanel");
    }

    // ---- what the other features' replies ask of the fleet's screens ----
    // A rename's result code, as the rename screen shows it (the role's or the guild's name).
    virtual void showRenameResult(int res) {
        (void)res;
        unbound("showRenameResult");
    }
    // The profile screen redraws while open (a new head portrait or camp).
    virtual void refreshPersonInf() { unbound("refreshPersonInf"); }
    // The tutorial's step away from the fleet screen: the fleet screen closes.
    virtual void closeMarinePanel() { unbound("closeMarinePanel"); }
    // Whether a blueprint-source screen waits for the campaign's lists (the
    // piece-source and the piece-outcome flags), whether those screens are
    // open, and the source screen reopened on the lists that came.
    virtual bool getPiecePanelIsOpen() {
        unbound("getPiecePanelIsOpen");
        return false;
    }
    virtual bool getPieceOutPanelIsOpen() {
        unbound("getPieceOutPanelIsOpen");
        return false;
    }
    virtual bool pieceFromPanelOpen() {
        unbound("pieceFromPanelOpen");
        return false;
    }
    virtual bool pieceOutComePanelOpen() {
        unbound("pieceOutComePanelOpen");
        return false;
    }

    // ---- the gift-box choice dialogs the bag opens: (box item id, the ids to choose from) ----
    virtual void openJianzhang16select1(int box, const std::vector<int>& ids) { giftBox("openJianzhang16select1", box, ids); }
    virtual void openJianzhang4select1(int box, const std::vector<int>& ids) { giftBox("openJianzhang4select1", box, ids); }
    virtual void openJianzhang8select1(int box, const std::vector<int>& ids) { giftBox("openJianzhang8select1", box, ids); }
    virtual void openPlaneItemSelectPlane(int box, const std::vector<int>& ids) {
        giftBox("openPlaneItemSelectPlane", box, ids);
    }
    virtual void openEightSelectOnePanel(int box, const std::vector<int>& ids) {
        giftBox("openEightSelectOnePanel", box, ids);
    }
    virtual void openShipAndCpS2to1Panel(int box, const std::vector<int>& ids) {
        giftBox("openShipAndCpS2to1Panel", box, ids);
    }
    virtual void openSixteenSelectOnePanel(int box, const std::vector<int>& ids) {
        giftBox("openSixteenSelectOnePanel", box, ids);
    }
    virtual void openFourSelectOnePanel(int box, const std::vector<int>& ids) {
        giftBox("openFourSelectOnePanel", box, ids);
    }
    virtual void openDecoration14select1(int box, const std::vector<int>& ids) {
        giftBox("openDecoration14select1", box, ids);
    }
    virtual void openSpyTwoSelectOnePanel(int box, const std::vector<int>& ids) {
        giftBox("openSpyTwoSelectOnePanel", box, ids);
    }
    virtual void openPromoteFiveSelectOnePanel(int box, const std::vector<int>& ids) {
        giftBox("openPromoteFiveSelectOnePanel", box, ids);
    }
    virtual void openPromoteSixSelectOnePanel(int box, const std::vector<int>& ids) {
        giftBox("openPromoteSixSelectOnePanel", box, ids);
    }

private:
    static void giftBox(const char* op, int box, const std::vector<int>& ids) {
        (void)box, (void)ids;
        unbound(op);
    }
};

}  // namespace kh::ports
