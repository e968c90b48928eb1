// The replies about ship parts and the plunder of pieces: the part list and
// its pushes, fitting and removal, upgrade of one part or of every fitted
// part, remould, decomposition (one reply per chunk of a long list),
// recollection and revolve, reduction and its preview, locks; the part-piece
// and medal-piece lists (the plunder's targets, compositions and one-key
// plunder are the contests').

#include "app/ports/StateChanges.h"
#include "app/ports/fleet/PartsRemouldAnswered.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/PartsPanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/MedalpiecesOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/PartspiecesOptData.h"
#include "app/ports/StateChanges.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/ports/fleet/EVENT_REFRESH_PART_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "equipment.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;



// A fitting or removal changed the fleet: the parts, alloys and positions again.
void refetchFleet() {
    auto& s = SocketSender::instance();
    s.getPartsList();
    s.RequestAlloyList();
    s.getSoliderList();
}

void onPartsList(msg::DsePartsList& pkg) {
    PartsOptData::instance().processData(pkg.parts().list());
    PartsSystem::instance().openPanel();
    PartsPanel::refresh();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    dispatchGameEvent(EventDefines::EVENT_REFRESH_PART_REFRESH{});
    dispatchGameEvent(ports::StateChanged{"parts"});
}

void onUpdateParts(msg::DseUpdateParts& pkg) {
    PartsOptData::instance().UpdatePart(pkg.parts());
    PartsPanel::refresh();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_PART_REFRESH{});
    dispatchGameEvent(EventDefines::EVENT_MARINE_REFRESH{});
}

void onDelParts(msg::DseDelParts& pkg) {
    PartsOptData::instance().RemovePart(pkg.partsid());
    PartsPanel::refresh();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onEquipParts(msg::DseEquipParts& pkg) {
    if (pkg.res() == 0) {
        // The frame of the fitting stays up: the alloy list that follows closes it.
        refetchFleet();
        PartsChangePanel::ChangeSuccess();
        return;
    }
    // A refused fitting is followed by no alloy list: its frame ends here, so
    // the screen is not held for the frame's timeout.
    reply::endWait(Wait::Framed);
    PartsChangePanel::Wind_Words(pkg.res());
}

void onUnEquipParts(msg::DseUnEquipParts& pkg) {
    if (pkg.res() == 0) {
        refetchFleet();
        PartsDetailPanel::UnequipSuccess(pkg);
        return;
    }
    PartsDetailPanel::Wind_Words(pkg.res());
}

void onUpgradeParts(msg::DseUpgradeParts& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (!pkg.alltactic()) {
        PartsUpgradePanel::Wind_Words(pkg.res());
        // The ship's own screen shows a part's upgrade too.
        MarineShipPanel::partUpgraded(pkg.res());
        return;
    }
    switch (pkg.res()) {
        case 0:
            MarineAllUpgradeResultForPartsPanel::new_(pkg);
            if (!MarineSystem::IsMaxAllPartsUpgrade()) reply::toast("panel_MarineAllUpgradePanel_result_wind_5");
            return;
        case 2: return reply::toast("panel_part_all_upgrade_parts_wind_1");
        case 3: return reply::toast("panel_part_all_upgrade_parts_wind_2");
        default: return reply::toast("panel_dftz_windwd_1", {static_cast<long long>(pkg.res())});
    }
}

void onRemouldParts(msg::DseRemouldParts& pkg) {
    PartsTransformPanel::Wind_Words(pkg.res());
    dispatchGameEvent(ports::PartsRemouldAnswered{pkg.res()});
}

void onDecomposeParts(msg::DseDecomposeParts& pkg) {
    if (pkg.res() != 0) return;
    std::vector<std::string> list(pkg.partsidlist().begin(), pkg.partsidlist().end());
    // The parts are gone: every screen listing parts redraws without them.
    for (const auto& id : list) PartsOptData::instance().RemovePart(id);
    PartsPanel::DecomposeParts(list);
    dispatchGameEvent(EventDefines::EVENT_REFRESH_PART_REFRESH{});
}

void onPartsOperation(msg::DsePartsOperation& pkg) {
    if (pkg.res() == 0 && pkg.optype() == 0) PartsRevolvePanel::Wind_Words_Revolve(pkg.res());
}

void onReductionParts(msg::DseReductionParts& pkg) { PartsPanel::restoreParts(pkg); }
void onReductionPartsInfo(msg::DseReductionPartsInfo& pkg) { PartsPanel::preRestoreParts(pkg); }

void onPartsLock(msg::DsePartsLockOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    PartsPanel::lock_Wind_Words(pkg.sucess());
}

void onPartPieceList(msg::DsePartPieceList& pkg) {
    WaitCloser wait(Wait::Framed);
    // The plunder's own listener then opens or redraws its screen.
    PartspiecesOptData::instance().processData(pkg.partpiecelist());
}

void onSoulPieceList(msg::DseSoulPieceList& pkg) { MedalpiecesOptData::instance().processData(pkg.soulpiecelist()); }

}  // namespace

void registerParts(BasicWatcher& t) {
    t.on<msg::DsePartsList>(onPartsList);
    t.on<msg::DseUpdateParts>(onUpdateParts);
    t.on<msg::DseDelParts>(onDelParts);
    t.on<msg::DseEquipParts>(onEquipParts);
    t.on<msg::DseUnEquipParts>(onUnEquipParts);
    t.on<msg::DseUpgradeParts>(onUpgradeParts);
    t.on<msg::DseRemouldParts>(onRemouldParts);
    t.on<msg::DseDecomposeParts>(onDecomposeParts);
    t.on<msg::DsePartsOperation>(onPartsOperation);
    t.on<msg::DseReductionParts>(onReductionParts);
    t.on<msg::DseReductionPartsInfo>(onReductionPartsInfo);
    t.on<msg::DsePartsLockOpt>(onPartsLock);
    t.on<msg::DsePartPieceList>(onPartPieceList);
    t.on<msg::DseSoulPieceList>(onSoulPieceList);
}

}  // namespace kh::replies
