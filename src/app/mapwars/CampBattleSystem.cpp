/*
 * Supplies the camp battle's own part of the war on top of the shared CampWarCore. The
 * ServerCampWar functions give the core its requests and the screen for its countdowns. Server
 * messages change state such as morale_, cdTime_ and canOpt_ and open panels, several of them only
 * when needOpen is set or the war screen exists. A player's move goes through moveAndAtkPort to
 * requestMove.
 */
#include "app/mapwars/CampBattleSystem.h"

#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/TableEngine.h"
#include "app/models/PlayerOptData.h"
#include "app/models/flags/ModelFlags.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/CampWarAid.h"
#include "app/mapwars/CampWarCoreSteps.h"
#include "app/mapwars/screens/CampWarPanels.h"

namespace kh {

namespace {

int campToInt(const std::string& s) { return static_cast<int>(library::toint(s)); }

}  // namespace

// Pairs with the extern template in the header: the core's members are instantiated here, where
// the scene, screen and panel types are included.
template class CampWarCore<ServerCampWar>;

WarCountdowns* ServerCampWar::countdowns() {
    auto* scenes = SceneSystem::find();
    // The cast gives null for a screen without countdowns, so callers must test the result.
    return scenes ? dynamic_cast<WarCountdowns*>(scenes->currentUI.get()) : nullptr;
}

void ServerCampWar::askState(SocketSender& s) { s.getCampBattleData(); }
void ServerCampWar::askEnd(SocketSender& s) { s.campBattleEnd(); }
void ServerCampWar::buy(SocketSender& s, int kind) { s.buyDetect(kind); }
void ServerCampWar::move(SocketSender& s, int port) { s.campBattleMove(port); }

bool CampBattleSystem::isAutoBattle() { return ModelFlags::instance().CampBattleSystem.isAutoBattle; }

void CampBattleSystem::setAutoBattle(bool on) {
    ModelFlags::instance().CampBattleSystem.isAutoBattle = on;
}

int CampBattleSystem::ownCamp() { return PlayerOptData::instance().getCamp(); }

// ---- state from the server

void CampBattleSystem::newScoreprocessData(const msg::DseCampBattleData& pkg) { campbattlescore_ = pkg.campbattlescore(); }

void CampBattleSystem::processData(const msg::DseCampBattleData& pkg) {
    takeState(pkg, false);
    // Replaces the whole list; even an empty one counts as present from here on.
    bossList_.emplace(pkg.bosslist().begin(), pkg.bosslist().end());
    inited = true;
}

void CampBattleSystem::voidRepair() { campwar::voidRepair<CampBattleScene>(bloodTimes_); }

void CampBattleSystem::setDeadCDTime() {
    const auto row = CampBattleBaseDataLib::getData();
    // A missing settings row means no cooldown, but actions are still blocked by canOpt_.
    cdTime_ = row ? row->deadCD : 0;
    canOpt_ = false;
}

void CampBattleSystem::showBattleMsg(const msg::DseCampBattleMsg& pkg) {
    if (pkg.id() != 1 || !CampBattleUI::getInstance()) return;
    // Parameters are counted from 1, and one the message does not carry reads as an empty string.
    auto param = [&pkg](int i) { return i <= pkg.param_size() ? pkg.param(i - 1) : std::string(); };
    std::string name = param(1);
    // Here the first parameter is an NPC id, and without a table row the id itself stays as the
    // name.
    if (param(5) == "1")
        if (auto npc = CampBattleNPCDataLib::getDataById(std::string_view(param(1)))) name = npc->name;
    // No morale left is a defeat: the death panel, cooldown and repair reset replace the quick
    // message.
    if (campToInt(param(3)) <= 0) {
        CampBattleDeadMsgPanel::open(campToInt(param(4)), name);
        setDeadCDTime();
        voidRepair();
        return;
    }
    morale_ = campToInt(param(3));
    CampBattleUI::setQuickMsg(reply::text("ui_campBattle_msg_battle", {name, param(2)}));
}

void CampBattleSystem::processSetAI(const msg::DseCampBattleSetTrustee& pkg) {
    reply::endWait(reply::Wait::Framed);
    switch (pkg.issucess()) {
        case 0:
            // Only code 0 changes the flag; a refusal leaves the mode as it was.
            setAutoBattle(pkg.setorcancel());
            reply::toast(pkg.setorcancel() ? "ui_campBattle_campLite_setAI_success" : "ui_campBattle_campLite_cancelAI_success");
            break;
        case 1: reply::toast("ui_campBattle_campLite_setAI_fail1"); break;
        case 2: reply::toast("ui_campBattle_campLite_setAI_fail2"); break;
        default: break;
    }
}

void CampBattleSystem::showBattleEnd(const msg::DseCampBattleResult& pkg) {
    // The war closes and the ranking goes even when needOpen keeps the result panel away.
    isOpen = false;
    CampBattleRankListPanel::close();
    if (needOpen) CampBattleEndPanel::open(pkg);
}

void CampBattleSystem::showBattleOver(const msg::DseBattleStart& pkg) {
    if (!needOpen) return;
    // Tests the morale left after this battle: 40 held and 40 lost gives 0, a defeat.
    if (morale_ - pkg.campbattle().morale() <= 0) {
        setDeadCDTime();
        voidRepair();
    }
    CampBattleOverPanel::open(pkg);
}

// ---- actions

void CampBattleSystem::moveAndAtkPort(const CampPort* port, int optType) {
    // In trustee mode the player's own moves are dropped without a message.
    if (isAutoBattle() || port == nullptr) return;
    requestMove(*port, optType == OPT_ATK);
}

}  // namespace kh
