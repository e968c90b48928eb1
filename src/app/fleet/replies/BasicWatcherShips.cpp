// The replies about the player's own ships and their arrangement: the ship
// list and its pushes, building, remoulding, upgrading, retiring, training,
// renaming, locking and skill upgrades, the battle line-up, the fleet
// positions (the soldier list) and the formations.
//
// List replies replace the model's list, pushes amend it, and operation
// replies change no list: they hand their code to the screen that asked.
// A few operation replies carry a result the described behaviour never
// reads (placing a ship, storing the line-up, choosing the flagship); a
// failure there is shown with the code's text instead of passing silently.

#include "app/ports/StateChanges.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/base/CanUseSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/AllCaptainPanel.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/JingGongDetilPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/fleet/screens/ReHeadPanel.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/fleet/screens/ShiptransformPanel.h"
#include "app/fleet/screens/ShipupgradePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/fleet/screens/ShipyardShipGet.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/FormationOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/ports/StateChanges.h"
#include "app/ports/fleet/ShipBuildAnswered.h"
#include "app/ports/fleet/SkillUpgradeAnswered.h"
#include "app/ports/fleet/SoldierSetAnswered.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/ports/fleet/EVENT_PAPER_REFRESH.h"
#include "app/ports/fleet/EVENT_REFRESH_PART_REFRESH.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/TalentTables.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "social.pb.h"
#include "platform/Log.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void openShipScreen() {
    ShipSystem::instance().openPanel();
}

void onShipList(msg::DseShipList& pkg) {
    ShipOptData::instance().processData(pkg.shiplist());
    openShipScreen();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    dispatchGameEvent(EventDefines::EVENT_PAPER_REFRESH{});
}

void onCreateShip(msg::DseCreateShip& pkg) {
    ShipyardShipGet::close();
    WaitCloser wait(Wait::Framed);
    ShipyardPanel::Wind_Words(1, pkg.res());
    dispatchGameEvent(ports::ShipBuildAnswered{pkg.res()});
}

void onAddShip(msg::DseAddShip& pkg) {
    ShipOptData::instance().addShip(pkg.ship());
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onUpdateShip(msg::DseUpdateShip& pkg) {
    ShipOptData::instance().RemouldShip(pkg.ships());
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    dispatchGameEvent(EventDefines::EVENT_MARINE_REFRESH{});
    TrainPanel::refresh();
}

void onDelShip(msg::DseDelShip& pkg) {
    ShipOptData::instance().RemoveShip(pkg.shipid());
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

void onRemouldShip(msg::DseRemouldShip& pkg) {
    {
        WaitCloser wait(Wait::Framed);
        ShiptransformPanel::Wind_Words(pkg.res());
    }
    // Short of blueprints ("Not enough blueprints to remould"): after the
    // remould's frame is down, the outcome screen arms with a frame of its own.
    if (pkg.res() == 1) ShipSystem::instance().showRemouldWants();
}

void onUpgradeShip(msg::DseUpgradeShip& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (!pkg.alltactic()) {
        ShipupgradePanel::Wind_Words(pkg.res());
        MarineShipPanel::shipUpgraded(pkg.res());
        return;
    }
    switch (pkg.res()) {
        case 0:
            MarineAllUpgradeResultPanel::new_(1, pkg);
            if (!MarineSystem::IsMaxAllShipUpgrade(pkg)) reply::toast("panel_MarineAllUpgradePanel_result_wind_5");
            return;
        case 2: return reply::toast("panel_MarineAllUpgradePanel_result_wind_1");
        case 3: return reply::toast("panel_MarineAllUpgradePanel_result_wind_2");
        default: return reply::toast("panel_dftz_windwd_1", {static_cast<long long>(pkg.res())});
    }
}

void onRetireShip(msg::DseRetireShip& pkg) { DockPanel::Wind_Words(pkg.type(), pkg.res()); }

void onTrain(msg::DseTrain& pkg) {
    if (pkg.res() == 0) dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    TrainPanel::Wind_Words(pkg.res(), pkg.type());
    // The ship's own screen shows a training too.
    MarineShipPanel::trained(pkg.res());
}

void onTrainInherit(msg::DseTrainInherit& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 0) {
        dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
        reply::toast("panel_train_txt_windword_113");
        return;
    }
    // Not a localisation key: the plain code, as the server gave it.
    reply::toast("ERROR " + std::to_string(pkg.res()));
}

void onRenameShip(msg::DseRenameShip& pkg) {
    WaitCloser wait(Wait::Framed);
    RenamePanel::Wind_Words(pkg.res());
    if (pkg.res() == 0) DockPanel::refresh();
}

// The role's and the guild's renames share the rename screen's result
// texts; the guild's own screen hears its reply too.
void onRenameRole(msg::DseRenameRole& pkg) { RenamePanel::Wind_Words(pkg.res()); }
void onRenameGuild(msg::DseRenameGuild& pkg) { RenamePanel::Wind_Words(pkg.res()); }

// A portrait change (type 1) shows its result on the portrait screen; a head
// chosen with a camp (3): the open profile shows the new head and camp.
void onChangeRole(msg::DseChangeRole& pkg) {
    if (pkg.type() == 1) ReHeadPanel::Wind_Words(pkg.res());
    if (pkg.type() == 3 && pkg.res() == 0) PersonInfPanel::refresh();
}

void onShipLock(msg::DseShipLockOperation& pkg) {
    WaitCloser wait(Wait::Framed);
    DockPanel::lock_Wind_Words(pkg.sucess());
}

void onUpgradeSkill(msg::DseUpgradeSkill& pkg) {
    WaitCloser wait(Wait::NoImage);
    dispatchGameEvent(ports::SkillUpgradeAnswered{});
    if (pkg.byauto()) SkillUpResultPanel::new_(pkg);
    else SkillPanel::Wind_Words(pkg.res(), pkg.restore());
}

void onGetTactic(msg::DseGetTactic& pkg) {
    auto& ships = ShipOptData::instance();
    const auto& t = pkg.tactic();
    ships.setCaptionid(t.captionid());
    for (int slot = 1; slot <= 8; ++slot)
        ships.addActiveShipShip(slot, slot <= t.shiplist_size() ? &t.shiplist(slot - 1) : nullptr);
    for (int slot = 9; slot <= 10; ++slot)
        ships.addActiveShipShip(slot, slot - 8 <= t.reserveshiplist_size() ? &t.reserveshiplist(slot - 9) : nullptr);
    MarineSystem::instance().openFormationPanel();
    dispatchGameEvent(EventDefines::EVENT_MARINE_REFRESH{});
    FormationPanel::lineUpArrived();
}

void onSoldierList(msg::DseSoldierList& pkg) {
    auto& ships = ShipOptData::instance();
    ships.clearnSoliderShipList();
    int occupied = 0;
    const int n = std::min(pkg.soldierlist_size(), MarineSystem::kPositions);
    for (int i = 1; i <= n; ++i) {
        if (pkg.soldierlist(i - 1).shipid() != "0") ++occupied;
        ships.addSoliderShipList(i, pkg);
    }
    ships.setCaptionid(pkg.captionid());
    MarineSystem::instance().setPositions(pkg);
    const int level = PlayerOptData::instance().getLevel();
    auto row = UserExpDataLib::getDataBylevel(level);
    const int open = row ? row->poslevel : 0;
    CanUseSystem::instance().setSoldierUseFlag(occupied < open);
    dispatchGameEvent(ports::StateChanged{"fleetPositions"});
    dispatchGameEvent(EventDefines::EVENT_MARINE_REFRESH{});
    MarineSystem::instance().openPanel();
    openShipScreen();
    MarinePanel::refresh();
    PersonInfPanel::new_();
    PartsChangePanel::ShowWord();
    PartsDetailPanel::ShowWord();
    // Every fleet list shows the stat changes that a fitting change recorded.
    AlloySystem::instance().ShowChangeNum();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    dispatchGameEvent(EventDefines::EVENT_REFRESH_PART_REFRESH{});
    JingGongDetilPanel::refreshCurItem();
    AllCaptainPanel::addItemToJianzhangPeizhiList();
}

// A result the player is not told of: the fleet lists that follow the reply
// show what the server kept, so a refusal is only logged.
void logRefusal(std::string_view what, long long code) {
    if (code == 0) return;
    platform::logInfo(std::string(what) + ": refused with " + std::to_string(code));
}

void onSetSoldier(msg::DseSetSoldier& pkg) {
    ShipChangePanel::CloseWindow();
    logRefusal("DseSetSoldier", pkg.res());
    dispatchGameEvent(ports::SoldierSetAnswered{pkg.res()});
}

void onAssistShip(msg::DseAssistShip& pkg) {
    WaitCloser wait(Wait::Framed);
    ShipChangePanel::CloseWindow();
    logRefusal("DseAssistShip", pkg.ret());
}

void onSetTactic(msg::DseSetTactic& pkg) { logRefusal("DseSetTactic", pkg.result()); }

void onSetCaption(msg::DseSetCaption& pkg) { logRefusal("DseSetCaption", pkg.res()); }

void onAutoEquipSoldier(msg::DseAutoEquipSoldier& pkg) { MarinePanel::Quick_Equip_wind(pkg.res()); }

void onFormationInfo(msg::DseShipFormationInfo& pkg) {
    auto& f = FormationOptData::instance();
    f.setFormationList(pkg.data());
    f.setStarLevel(pkg.starlevel());
    f.setSelectFormation(pkg.selectformation());
    FormationPanel::updateUI();
    FormationUpdatePanel::updateUI();
}

void onFormationChoose(msg::DseShipFormationChoose& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.errorcode() == 1) reply::toast("panel_formation_windWord1");
    else if (pkg.errorcode() == 0) reply::toast("panel_formation_windWord2");
}

void onFormationLevelUp(msg::DseShipFormationLevelUp& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.errorcode()) {
        case -1:
            FormationUpdatePanel::showParticle();
            MarinePanel::updateCanUse();
            FormationPanel::refreshFlag();
            return reply::toast("panel_formation_windWord3");
        case 0:
        case 1: return reply::toast("panel_formation_windWord2");
        case 2: return reply::toast("panel_parts_upgrade_txt_windword_4");
        case 3: return reply::toast("panel_formation_windWord4");
        case 4: return reply::toast("panel_parts_upgrade_txt_windword_3");
        default: return;
    }
}

void onFormationAddNotice(msg::DseShipFormationAddNotice& pkg) { FormationOptData::instance().setNewFormation(pkg.id()); }

void onFormationStarUp(msg::DseShipFormationStarUp& pkg) {
    FormationOptData::instance().setStarLevel(pkg.level());
    FormationUpgrade::new_(pkg.level());
}

}  // namespace

void registerShips(BasicWatcher& t) {
    t.on<msg::DseShipList>(onShipList);
    t.on<msg::DseCreateShip>(onCreateShip);
    t.on<msg::DseAddShip>(onAddShip);
    t.on<msg::DseUpdateShip>(onUpdateShip);
    t.on<msg::DseDelShip>(onDelShip);
    t.on<msg::DseRemouldShip>(onRemouldShip);
    t.on<msg::DseUpgradeShip>(onUpgradeShip);
    t.on<msg::DseRetireShip>(onRetireShip);
    t.on<msg::DseTrain>(onTrain);
    t.on<msg::DseTrainInherit>(onTrainInherit);
    t.on<msg::DseRenameShip>(onRenameShip);
    t.on<msg::DseRenameRole>(onRenameRole);
    t.on<msg::DseRenameGuild>(onRenameGuild);
    t.on<msg::DseChangeRole>(onChangeRole);
    t.on<msg::DseShipLockOperation>(onShipLock);
    t.on<msg::DseUpgradeSkill>(onUpgradeSkill);
    t.on<msg::DseGetTactic>(onGetTactic);
    t.on<msg::DseSoldierList>(onSoldierList);
    t.on<msg::DseSetSoldier>(onSetSoldier);
    t.on<msg::DseAssistShip>(onAssistShip);
    t.on<msg::DseSetTactic>(onSetTactic);
    t.on<msg::DseSetCaption>(onSetCaption);
    t.on<msg::DseAutoEquipSoldier>(onAutoEquipSoldier);
    t.on<msg::DseShipFormationInfo>(onFormationInfo);
    t.on<msg::DseShipFormationChoose>(onFormationChoose);
    t.on<msg::DseShipFormationLevelUp>(onFormationLevelUp);
    t.on<msg::DseShipFormationAddNotice>(onFormationAddNotice);
    t.on<msg::DseShipFormationStarUp>(onFormationStarUp);
}

}  // namespace kh::replies
