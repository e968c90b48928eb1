/*
 * Opens the dock or the shipyard in two steps and forwards ship actions to the server.
 * SetShipSystem_Open records the wanted screen and starts a watchdog; openPanel, run when a list
 * arrives, uses that mode up and opens the screen unless it is already open. OpenShipGet blocks
 * touches and puts its presentation off to the next frame. The actions go through fleet::sender()
 * and send nothing when it is null.
 */
#include "app/fleet/ShipSystem.h"

#include <array>

#include "app/fleet/FleetKit.h"
#include "app/fleet/PaperSystem.h"
#include "app/tables/ShipTables.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/GameTimer.h"
#include "app/kit/BasePanel.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShipyardShipGet.h"
#include "app/ports/Fleet.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Log.h"

namespace kh {

std::optional<std::string> ShipSystem::getShipTypeStrByType(int shipType) {
    // The order must follow the SHIP_TYPE constants, as type 1 reads the first code and type 8 the
    // last.
    static constexpr std::array<const char*, 8> kCodes = {"BB", "CB", "CV", "CVL", "CA", "CL", "DD", "SS"};
    if (shipType < 1 || shipType > 8) return std::nullopt;
    return kCodes[static_cast<std::size_t>(shipType - 1)];
}

void ShipSystem::SetShipSystem_Open(std::optional<int> mode) {
    ShipSystem_Open = mode;
    // Each call takes a new number, even one that clears the mode, so that timers of earlier calls
    // no longer match.
    const int arming = ++arming_;
    if (!mode) return;
    auto& timers = GameTimer::instance();
    auto timer = timers.newTimer(kPendingWatchdog, [arming](int) {
        auto& self = ShipSystem::instance();
        // Armed at 0 s and again at 5 s, the first timer fires at 12 s, sees number 1 against 2
        // and leaves the newer wait alone until 17 s. The second test covers a mode that openPanel
        // has already used up.
        if (arming != self.arming_ || !self.ShipSystem_Open) return;
        platform::logInfo("ShipSystem: no ship list came for the pending screen; it is given up");
        self.ShipSystem_Open.reset();
    }, 1);
    timers.startTimer(timer);
}

void ShipSystem::openPanel() {
    const auto mode = ShipSystem_Open;
    // Cleared before any early return, so a later list finds nothing pending even when the screen
    // was already open.
    ShipSystem_Open.reset();
    if (mode == SHIPSYSTEM_DOCK) {
        if (Dock_Open) return;
        // The flag follows the result of open, so a failed opening does not block the next try.
        if (DockPanel::open(Dock_Train_open)) Dock_Open = true;
    } else if (mode == SHIPSYSTEM_SHIPYARD) {
        if (Shipyard_Open) return;
        ShipyardPanel::Opening how;
        // Both this flag and the combine type serve one opening and are cleared when used. If the
        // shipyard is already open, the return above leaves them set.
        if (isFromHSSR) {
            // The HSSR form wins; a combine type set beside it waits for the next opening.
            isFromHSSR = false;
            how.position.reset();
            how.tab = 3;
            how.panelType = PANELTYPE_LVL_3;
            how.final = true;
        } else if (combineType) {
            how.tab = 2;
            how.combineType = combineType;
            combineType.reset();
        }
        if (ShipyardPanel::open(how)) Shipyard_Open = true;
    }
}

void ShipSystem::OpenShipGet(const msg::ShipData& ship) {
    // Touches go off now, not with the presentation, so no tap slips in during the frame between.
    SceneSystem::instance().setAllTouchEnable(false, ShipyardShipGet::kTouchOwner);
    // On the next frame, so that the screen that asked finishes its own touch first.
    auto* engine = engine::Engine::currentOrNull();
    // Without an engine there is no scheduler to wait on, so the presentation opens at once.
    if (engine == nullptr) {
        ShipyardShipGet::open(ship);
        return;
    }
    shipGetPending = true;
    // The ship is captured by value, because the caller's reference may be gone by the next frame.
    engine->scheduler().scheduleOnce(
        [ship](float) {
            // A build reply that came first has closed it already; the frame's
            // scheduler outlives the module set, so a restart before the next
            // frame leaves no controller to ask.
            auto* self = ShipSystem::find();
            if (self == nullptr || !self->shipGetPending) return;
            self->shipGetPending = false;
            ShipyardShipGet::open(ship);
        },
        0.0f, BasePanel::topPanelLayout());
}

// ---- ship actions ----

void ShipSystem::BuildingShipByid(int id, const std::string& name) {
    // The frame is raised before the sender is fetched, so it shows even if there is none.
    fleet::showFrame(1);
    if (auto* s = fleet::sender()) s->BuildingShipById(id, name);
}

void ShipSystem::RemouldShipByid(const std::string& id) {
    // Remembered before sending, because showRemouldWants has no id of its own to go by when the
    // refusal comes.
    remouldAsked_ = id;
    // The request shows its own frame after sending.
    if (auto* s = fleet::sender()) s->RemouldShipById(id);
}

void ShipSystem::showRemouldWants() {
    // Looks the ship up afresh by id, since it may have left the store since the request. A
    // missing ship or table row, or a drawingId of 0, opens nothing.
    auto ship = ShipOptData::instance().getShipDataByServerId(remouldAsked_);
    auto row = ship ? ShipDataLib::getShipDataById(ship->shipid()) : nullptr;
    if (row && row->drawingId > 0) PaperSystem::instance().showPieceOutComePanel(row->drawingId, ship);
}

void ShipSystem::GetTactic() {
    // From here to SetSolider the requests go out without raising a loading frame in this class.
    if (auto* s = fleet::sender()) s->GetTactic();
}

void ShipSystem::SetTactic(const std::vector<std::string>& shipids) {
    if (auto* s = fleet::sender()) s->SetTactic(shipids);
}

void ShipSystem::UpgradeShipByid(const std::string& id, bool all) {
    if (auto* s = fleet::sender()) s->UpgradeShipByid(id, all);
}

void ShipSystem::RetiredShipByid(const std::string& id, int type) {
    if (auto* s = fleet::sender()) s->RetiredShipByid(id, type);
}

void ShipSystem::SaveTrainShipByid(const std::string& id, bool besave) {
    if (auto* s = fleet::sender()) s->SaveTrainShipByid(id, besave);
}

void ShipSystem::TrainShipByid(const std::string& id, int type) {
    if (auto* s = fleet::sender()) s->TrainShipByid(id, type);
}

void ShipSystem::SetSolider(const std::string& id, int pos) {
    if (auto* s = fleet::sender()) s->setSolider(id, pos);
}

void ShipSystem::SkillUpgrade(const std::string& shipid, int skillid, std::optional<bool> isrestore) {
    fleet::showFrame(3, false);
    // An omitted choice is sent as false, so the request carries a definite value.
    const bool restore = isrestore.value_or(false);
    if (auto* s = fleet::sender()) s->SkillUpgrade(shipid, skillid, restore);
}

void ShipSystem::SkillUpgradeAuTo(const std::string& shipid, int skillid, int skilltype) {
    fleet::showFrame(3, false);
    // The skill type stays on the client: the request carries the ship and the skill, so whoever
    // handles the result must read the type from here.
    AutoSkillType = skilltype;
    if (auto* s = fleet::sender()) s->SkillUpgradeAuTo(shipid, skillid);
}

void ShipSystem::SetCaption(const std::string& captionid) {
    if (auto* s = fleet::sender()) s->SetCaption(captionid);
}

void ShipSystem::SetAutoEquipSoldier(int pos) {
    if (auto* s = fleet::sender()) s->SetAutoEquipSoldier(pos);
}

void RenameSystem::RenameShip(const std::string& id, const std::string& name) {
    // Both renames raise the same frame before sending, as BuildingShipByid does.
    fleet::showFrame(1);
    if (auto* s = fleet::sender()) s->RenameShip(id, name);
}

void RenameSystem::RenameRole(const std::string& name) {
    fleet::showFrame(1);
    if (auto* s = fleet::sender()) s->RenameRole(name);
}

}  // namespace kh
