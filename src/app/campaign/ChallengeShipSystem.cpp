/*
 * Keeps the armada data and ranking replies for the screen and sends the requests behind them,
 * including the one that starts the battle. The data reply is stored before the panel opens, so
 * the panel can read it through getData from its first draw.
 */
#include "app/campaign/ChallengeShipSystem.h"
#include "app/base/SceneKit.h"

#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ContestShopTables.h"
#include "app/campaign/screens/ChallengeShipPanel.h"

namespace kh {

void ChallengeShipSystem::SocketOpen() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.DceArmadaData(); });
}

void ChallengeShipSystem::setData(const msg::DseArmadaData& pkg) {
    // Every armada reply is the screen's data, a refused one too: the screen
    // opens with it and tells the outcome over itself.
    data.keep(pkg);
    OpenPanel();
    if (pkg.res() != 0) Wind_Words(pkg.res());
}

void ChallengeShipSystem::OpenPanel() { ChallengeShipPanel::open(); }

// Asks for the armada data along with the ranking, so setData also runs and calls OpenPanel again.
void ChallengeShipSystem::socketRankList() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) {
        s.DceArmadaData();
        s.GetRankList(kRankType);
    });
}

void ChallengeShipSystem::GetRankListData(const msg::DseRankList& pkg) {
    reply::endWait(reply::Wait::Framed);
    pkgRankListdata.keep(pkg);
    ChallengeShipPanel::setRankList();
}

// Codes outside 1 to 3, 0 among them, show nothing.
void ChallengeShipSystem::Wind_Words(int code) {
    if (code >= 1 && code <= 3) reply::toastCode("panel_challengeship_wind_", code);
}

// Without a table row the mode counts as closed.
bool ChallengeShipSystem::isOpen() {
    auto row = bigSevenDataLib::first();
    return row && pve::openAfterDays(row->delayDay) && pve::playerLevel() >= row->level;
}

void ChallengeShipSystem::fight() {
    scenekit::send([](SocketSender& s) { s.enterBattle(BATTLE_TYPE_CHALLENGEARMADA, "0", 0); });
}

}  // namespace kh
