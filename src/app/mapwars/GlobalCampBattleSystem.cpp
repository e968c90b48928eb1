/*
 * Keeps the player's side of the cross-server camp war in step with the server. Replies set the
 * camp, morale and cooldown, then refresh the war screen or open a panel; player actions go out as
 * requests, and their effects come back as replies. The steps common to both camp wars live in
 * CampWarCore, which reaches this war's requests and screen through CentreCampWar. The cooldown's
 * time, its kind and canOpt_ describe one state and are changed together.
 */
#include "app/mapwars/GlobalCampBattleSystem.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/TableEngine.h"
#include "app/mapwars/CampWarAid.h"
#include "app/mapwars/CampWarCoreSteps.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/screens/GlobalCampPanels.h"

namespace kh {

namespace {

int globalToInt(const std::string& s) { return static_cast<int>(library::toint(s)); }

}  // namespace

// The one instantiation behind the header's extern template declaration; without it the shared
// members would have no definition to link to.
template class CampWarCore<CentreCampWar>;

WarCountdowns* CentreCampWar::countdowns() { return GlobalCampBattleUI::getInstance(); }
void CentreCampWar::askState(SocketSender& s) { s.getGlobalCampBattleData(); }
void CentreCampWar::askEnd(SocketSender& s) { s.globalCampBattleEnd(); }
void CentreCampWar::buy(SocketSender& s, int kind) { s.globalBuyDetect(kind); }
void CentreCampWar::move(SocketSender& s, int port) { s.globalCampBattleMove(port); }

// A non-zero id is stored as it is. When the level has no band, or the band lists no centre, the
// id stays 0.
void GlobalCampBattleSystem::setCenterId(long long id) {
    if (id == 0) {
        // The centre of the player's level band: the band's first listed centre.
        if (auto found = GlobalCampBattleLevelDataLib::getCurrentLevel(scenekit::playerLevel()))
            if (found->band && !found->band->serverid.empty()) id = library::toint(found->band->serverid.front());
    }
    centerid_ = id;
}

// ---- state from the server

void GlobalCampBattleSystem::processData(const msg::DseCenterCampBattleData& pkg) {
    currentCamp_ = pkg.camp();
    topRank_ = pkg.rank();
    deathnum_ = pkg.deathnum();
    // The server plays the fleet in trustee mode: no cooldown holds it back.
    takeState(pkg, isTrusee_);
    inited = true;
}

void GlobalCampBattleSystem::voidRepair() { campwar::voidRepair<GlobalCampBattleScene>(bloodTimes_); }

// With a deadCD of 60, a defeat outside trustee mode sets 60. In trustee mode showBattleMsg passes
// false and gets 0, while showBattleOver passes true and gets 60. A missing settings row also
// gives 0.
void GlobalCampBattleSystem::setDeadCDTime(bool keepInTrustee) {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    cdTime_ = (isTrusee_ && !keepInTrustee) || !row ? 0 : row->deadCD;
    cdType_ = CD_DEFEAT;
    canOpt_ = false;
}

void GlobalCampBattleSystem::showBattleMsg(const msg::DseCenterCampBattleMsg& pkg) {
    if (pkg.id() != 1) return;
    // Counts parameters from 1, as the texts do, and reads a missing one as empty instead of
    // indexing past the end.
    auto param = [&pkg](int i) { return i <= pkg.param_size() ? pkg.param(i - 1) : std::string(); };
    if (globalToInt(param(3)) <= 0) {
        // A defeat counts whether or not the war screen is open.
        setDeadCDTime(false);
        if (GlobalCampBattleUI::getInstance()) {
            GlobalCampBattleDeadMsgPanel::open(globalToInt(param(4)), param(1));
            voidRepair();
        }
        return;
    }
    // Past this point the fleet survived, and its new morale is taken only while the war is open.
    if (!isOpen) return;
    morale_ = globalToInt(param(3));
    GlobalCampBattleUI::setQuickMsg(reply::text("ui_campBattle_msg_battle", {param(1), param(2)}));
}

void GlobalCampBattleSystem::processClearCD(const msg::DseClearCenterCampBattleCD& pkg) {
    // Ends the wait before looking at the result, so a refusal releases the screen too.
    reply::endWait(reply::Wait::Framed);
    if (pkg.res() == 3) return reply::toast("panel_oil_txt_windword_2");
    if (pkg.res() != 0) return reply::toastCode("ui_globalCampBattle_clearCDError", pkg.res());
    canOpt_ = true;
    cdTime_ = 0;
    cdType_ = CD_NONE;
    if (auto* ui = GlobalCampBattleUI::getInstance()) ui->updateCDTime(0);
}

void GlobalCampBattleSystem::showBattleEnd(const msg::DseCenterCampBattleResult& pkg) {
    reply::endWait(reply::Wait::Framed);
    isOpen = false;
    // An end panel still showing is closed first, so the new result replaces it.
    if (GlobalCampBattleEndPanel::isOpen()) GlobalCampBattleEndPanel::panel()->onCloseBtnClicked();
    GlobalCampBattleEndPanel::open(pkg);
}

void GlobalCampBattleSystem::showBattleOver(const msg::DseBattleStart& pkg) {
    // Morale 20 against a loss of 20 or more is a defeat. morale_ itself is not changed here.
    if (morale_ - pkg.campbattle().morale() <= 0) {
        // The battle's defeat holds the fleet even in trustee mode.
        setDeadCDTime(true);
        voidRepair();
    }
    GlobalCampBattleOverPanel::open(pkg);
}

void GlobalCampBattleSystem::setOtherCampRankList(const msg::DseCenterCampBattleCampRank& pkg) {
    std::vector<msg::CampData> unused;
    // The null models pointer keeps another centre's ports out of this war's port models. The cast
    // is needed because a bare nullptr gives the template no type to deduce.
    campwar::takeCamps(pkg.camplist(), static_cast<CampPortList*>(nullptr), otherCampRankList_, unused);
}

std::vector<msg::CampData> GlobalCampBattleSystem::generalOtherCampRankList() {
    std::vector<msg::CampData> list;
    for (const auto& [id, c] : otherCampRankList_) list.push_back(c);
    campwar::sortCamps(list, tieHolder());
    return list;
}

// ---- actions

void GlobalCampBattleSystem::moveAndAtkPort(const CampPort* port) {
    if (port == nullptr) return;
    // Compares with the camp assigned for this war, so a port of the player's own home camp can
    // count as foreign.
    requestMove(*port, port->camp != currentCamp_);
}

void GlobalCampBattleSystem::clearCD() {
    // Nothing is sent when no cooldown runs. The confirmation box may have stayed open until the
    // time ran out.
    if (getCDTime() <= 0) return reply::toast("ui_globalCampBattle_clearCDError");
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.globalCampBattleClearCD(); });
}

}  // namespace kh
