// The replies about ship blueprints: the blueprint list and the pieces, the
// purchase of pieces and its counters, sale, locks and conversion of
// blueprints, the piece gift boxes, the notices of newly owned blueprints and
// captains, the atlas of owned blueprints and its collection sets, and the
// data of the shop's blueprint draws.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AtlasSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PaperOptData.h"
#include "app/models/SpyOptData.h"
#include "app/ports/Battle.h"
#include "app/ports/fleet/EVENT_PAPER_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "fleet.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onPaperList(msg::DsePaperList& pkg) {
    PaperOptData::instance().processData(pkg.paperlist());
    dispatchGameEvent(EventDefines::EVENT_PAPER_REFRESH{});
}

void onPaperPieceList(msg::DsePaperPieceList& pkg) {
    PaperOptData::instance().addPieceData(pkg.paperpiecelist());
    PaperSystem::instance().openPanel();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onPaperChargeCount(msg::DsePaperChargeCount& pkg) {
    PaperOptData::instance().addPieceChargeCountData(pkg.paperchargecountdata());
}

void onChargePaper(msg::DseChargePaper& pkg) {
    WaitCloser wait(Wait::Framed);
    // The counter is the server's, whatever the result.
    PaperOptData::instance().addPieceChargeCountreferData(pkg.id(), pkg.count());
    PaperPanel::Wind_Words(pkg.res(), pkg.id());
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onSalePaper(msg::DseSalePaper& pkg) { ShipyardPanel::Wind_Words(4, pkg.res()); }

void onPaperLock(msg::DsePaperLockOperation& pkg) {
    WaitCloser wait(Wait::Framed);
    ShipyardPanel::lock_Wind_Words(pkg.sucess());
}

void onPaperChange(msg::DsePaperChange& pkg) {
    WaitCloser wait(Wait::Framed);
    const std::string prefix = "panel_shipyard_shipbuild_show_new_error_";
    if (pkg.res() != 0) return reply::toastCode(prefix, pkg.res());
    switch (pkg.mode()) {
        case 0:
            ShipyardPanel::setTZZH_RShip(pkg);
            return;
        case 3:
            ShipSystem::instance().PaperChangeDiscountTime = pkg.changepaperleft();
            ShipyardPanel::refreshDiscountTime();
            return;
        default:
            if (pkg.mode() == 2) SocketSender::instance().PaperChange(3, 0, 0);
            reply::toastCode(prefix, 0);
            ShipyardPanel::setTZZH_RLShip();
            return;
    }
}

void onOwnedPaper(msg::DseOwnedPaper& pkg) {
    WaitCloser wait(Wait::Framed);
    AtlasSystem::instance().openAtlasPanel(pkg);
}

void onAddOwnedPaper(msg::DseAddOwnedPaper& pkg) {
    if (ports::Battle::get().isStart()) {
        AtlasMainPanel::addPkg(pkg);
        return;
    }
    AtlasMainPanel::showMsg(pkg);
    PaperSystem::instance().paperOwned(pkg.paperid());
}

void onUsePaperPieceGift(msg::DseUsePaperPieceGift& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (boxOpenType()) {
        case 1: return EightSelectOnePanel::selectResult(pkg.sucess());
        case 111: return ShipAndCpS2to1Panel::selectResult(pkg.sucess());
        case 3: return SixteenSelectOnePanel::selectResult(pkg.sucess());
        default: return FourSelectOnePanel::selectResult(pkg.sucess());
    }
}

void onCaptainPaperAdd(msg::DseCaptainPaperAdd& pkg) { AtlasMainPanel::showCapMsg(pkg); }

void onCollectionSuitOp(msg::DseCollectionSuitOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    AtlasSystem::instance().setListPkg(pkg);
}

// A hundred draws asked for from the ten draw's screen: once drawn, the
// screen shows the draw items left and answers again. The loading frame held
// every touch while the draw was asked for, and lets go on any answer.
void onSpyHundred(msg::DseSpy& pkg) {
    if (!pkg.hundred() || pkg.res() != 0) return;
    ShopSpyHavTenForType3Panel::RefreshDJItem();
    ShopSpyHavTenForType3Panel::EnableBtn();
}

void onSpyData(msg::DseSpyData& pkg) {
    WaitCloser wait(Wait::Framed);
    SpyOptData::instance().newData(pkg);
}

}  // namespace

void registerBlueprints(BasicWatcher& t) {
    t.on<msg::DsePaperList>(onPaperList);
    t.on<msg::DsePaperPieceList>(onPaperPieceList);
    t.on<msg::DsePaperChargeCount>(onPaperChargeCount);
    t.on<msg::DseChargePaper>(onChargePaper);
    t.on<msg::DseSalePaper>(onSalePaper);
    t.on<msg::DsePaperLockOperation>(onPaperLock);
    t.on<msg::DsePaperChange>(onPaperChange);
    t.on<msg::DseOwnedPaper>(onOwnedPaper);
    t.on<msg::DseAddOwnedPaper>(onAddOwnedPaper);
    t.on<msg::DseUsePaperPieceGift>(onUsePaperPieceGift);
    t.on<msg::DseCaptainPaperAdd>(onCaptainPaperAdd);
    t.on<msg::DseCollectionSuitOp>(onCollectionSuitOp);
    t.on<msg::DseSpyData>(onSpyData);
    t.on<msg::DseSpy>(onSpyHundred);
}

}  // namespace kh::replies
