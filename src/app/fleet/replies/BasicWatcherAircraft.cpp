// The aircraft and refit replies: the aircraft list, pieces, teams and build
// timers, free build items, builds, newly collected aircraft, destroying and
// rebuilding, composing, star-ups, team positions and swaps, aircraft gift
// boxes, and the refit slots and the final refit stage of a ship.

#include "app/fleet/PlaneSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/RefitGengHuanPanel.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/models/PlaneOptData.h"
#include "fleet.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

PlaneSystem& planes() { return PlaneSystem::instance(); }

// The common shape: end the wait, hand the reply to the aircraft controller.
template <class M, void (PlaneSystem::*Deal)(const M&)>
void toPlanes(M& pkg) {
    // The controller method is a template argument, so each use is an ordinary function that on<>
    // can register, with no captured state.
    WaitCloser wait(Wait::NoImage);
    (planes().*Deal)(pkg);
}

void onPlaneList(msg::DseAirPlaneList& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& p = planes();
    // The list is stored before the flags are read, so a screen opened below finds the new
    // aircraft. Both flags may be set, and then both screens are opened, the centre first.
    p.dealPlaneList(pkg);
    if (p.OpenPlaneCenterFlag) p.openPlaneCenter();
    if (p.OpenPlaneFormationFlag) p.openPlaneFormation();
}

void onPlanePaperAdd(msg::DseAirPlanePaperAdd& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The model takes in the new aircraft before the atlas announces it.
    PlaneOptData::instance().processNewPlaneData(pkg.id());
    AtlasMainPanel::showPlaneMsg(pkg);
}

void onPlaneRetire(msg::DseAirPlaneRetire& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The controller sees failed replies too, ahead of the res check. On success, types other than
    // 1 and 2 pass without a toast.
    planes().dealPlaneRetire(pkg);
    if (pkg.res() != 0) return reply::toast("panel_plane_desc_err");
    if (pkg.type() == 1) reply::toast("panel_plane_desc_6");
    if (pkg.type() == 2) reply::toast("panel_plane_desc_9");
}

void onPlaneCompose(msg::DseAirPlaneCompose& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The controller gets the reply whatever its result; the switch below chooses just the
    // message, with one general error for unlisted codes.
    planes().dealPlaneCompose(pkg);
    switch (pkg.res()) {
        case 0: reply::toast("panel_plane_desc_5"); break;
        case 5: reply::toast("panel_plane_desc_7"); break;
        case 23: reply::toast("panel_plane_detailtip_10"); break;
        default: reply::toast("panel_plane_desc_err"); break;
    }
}

void onPlaneRemould(msg::DseAirPlaneRemould& pkg) {
    WaitCloser wait(Wait::NoImage);
    planes().dealPlaneRemould(pkg);
    // A failed rebuild shows no toast from this handler.
    if (pkg.res() == 0) reply::toast("panel_plane_desc_12");
}

void onUseAirPlaneGift(msg::DseUseAirPlaneGift& pkg) {
    // Ends the framed wait, unlike the aircraft handlers above, which end the one without an
    // image.
    WaitCloser wait(Wait::Framed);
    PlaneItemSelectPlane::selectResult(pkg.sucess());
}

void onShipRefitOp(msg::DseShipRefitOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    // No res check is needed here: DealData tells success from failure for each operation.
    RefitSystem::instance().DealData(pkg);
}

void onShipRefitFinalOp(msg::DseShipRefitFinalOp& pkg) {
    // Matches the frame that finalOp raises before sending; another kind here would not answer
    // that wait.
    WaitCloser wait(Wait::Framed);
    // Returns before keepFinal, so a refusal leaves the ship's final data and the open panels as
    // they were.
    if (pkg.res() != 0) return RefitSystem::ErrorMsgShow(pkg.res());
    // Stored first, so that the panels updated below can draw the new lines.
    RefitSystem::keepFinal(pkg);
    const int op = pkg.opcode();
    // Lock and unlock change lines on the panel already in view, so a redraw is enough.
    if (op == 4 || op == 5) RefitGaiZaoPanel::update();
    if (op == 2) {
        // Opened before the update, so that there is a view to fill with the drawn lines.
        RefitGengHuanPanel::open();
        RefitGengHuanPanel::update();
    }
    if (op == 3) {
        // Taking the lines ends the exchange: its view closes first, then the main refit panel
        // plays its effect and redraws.
        RefitGengHuanPanel::close();
        RefitGaiZaoPanel::ShowPinZhiTeXiao();
        RefitGaiZaoPanel::update();
    }
}

}  // namespace

// Each reply type is tied to one handler. Those with nothing to add beyond the controller call use
// toPlanes, where message type and method must agree or the line does not compile; a reply that
// also toasts or opens a screen needs a function of its own.
void registerAircraft(BasicWatcher& t) {
    t.on<msg::DseAirPlaneList>(onPlaneList);
    t.on<msg::DseAirPlanePieceList>(toPlanes<msg::DseAirPlanePieceList, &PlaneSystem::dealPlanePieceList>);
    t.on<msg::DseAirPlaneTeamList>(toPlanes<msg::DseAirPlaneTeamList, &PlaneSystem::dealPlaneTeamList>);
    t.on<msg::DseAirPlaneData>(toPlanes<msg::DseAirPlaneData, &PlaneSystem::dealPlaneData>);
    t.on<msg::DseAirPlaneFreeItem>(toPlanes<msg::DseAirPlaneFreeItem, &PlaneSystem::dealPlaneFreeItem>);
    t.on<msg::DseAirPlaneRnd>(toPlanes<msg::DseAirPlaneRnd, &PlaneSystem::dealPlaneRnd>);
    t.on<msg::DseAirPlanePaperAdd>(onPlanePaperAdd);
    t.on<msg::DseAirPlaneRetire>(onPlaneRetire);
    t.on<msg::DseAirPlaneCompose>(onPlaneCompose);
    t.on<msg::DseAirPlaneRemould>(onPlaneRemould);
    t.on<msg::DseAirPlaneSetPos>(toPlanes<msg::DseAirPlaneSetPos, &PlaneSystem::dealPlaneSetPos>);
    t.on<msg::DseAirPlaneSwitchTeam>(toPlanes<msg::DseAirPlaneSwitchTeam, &PlaneSystem::dealPlaneSwitchTeam>);
    t.on<msg::DseUseAirPlaneGift>(onUseAirPlaneGift);
    t.on<msg::DseShipRefitOp>(onShipRefitOp);
    t.on<msg::DseShipRefitFinalOp>(onShipRefitFinalOp);
}

}  // namespace kh::replies
