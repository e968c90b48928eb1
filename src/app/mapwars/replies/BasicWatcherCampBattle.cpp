// The replies of the camp battle: entry, the war state (the answer to the
// entry and to the 10-second resynchronisation), moves and attacks, the
// battle notices, purchases, trustee mode and the end-of-war summary.

#include <arena.pb.h>
#include <bag.pb.h>
#include <login.pb.h>
#include <mapwar.pb.h>

#include "app/base/SceneSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/screens/CampResourcePanel.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "platform/Places.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/tables/ShopTables.h"

namespace kh::replies {

namespace {

CampBattleSystem& campReplyWar() { return CampBattleSystem::instance(); }

void onEnterCampBattle(msg::DseEnterCampBattle& pkg) {
    // The loading frame stays up for the state reply that the server sends next.
    campReplyWar().isOpen = pkg.res() == 0;
}

void onCampBattleData(msg::DseCampBattleData& pkg) {
    auto& w = campReplyWar();
    w.newScoreprocessData(pkg);
    if (std::exchange(ResourceCountPanel::ifOpen, false)) ResourceCountPanel::open();
    if (!w.needOpen) return;
    w.processData(pkg);
    // The count opened above shows the camps as they were; it follows the state just taken.
    ResourceCountPanel::update();
    // The ranking flag belongs to the request that set it: every applied
    // state reply takes it, so a later, unrelated one cannot use it.
    const bool rankTab2 = std::exchange(w.ifOpenRank, false);
    if (w.isOpen) {
        if (CampBattleUI::getInstance()) CampBattleScene::updatePortList();
        else if (auto* scenes = SceneSystem::find()) scenes->initCampBattleScene();
        places::open(ports::CloseCombatHub{});
        return;
    }
    reply::endWait(reply::Wait::Framed);
    w.needOpen = false;
    CampBattleRankListPanel::open(rankTab2 ? 2 : 1);
}

void onCampBattleMove(msg::DseCampBattleMove& pkg) {
    campReplyWar().processOptData(pkg);
}

void onCampBattleMsg(msg::DseCampBattleMsg& pkg) {
    campReplyWar().showBattleMsg(pkg);
}

void onCampBattleBuy(msg::DseCampBattleBuy& pkg) {
    campReplyWar().processDetectAndBlood(pkg);
}

void onCampBattleSetTrustee(msg::DseCampBattleSetTrustee& pkg) {
    campReplyWar().processSetAI(pkg);
}

void onCampBattleResult(msg::DseCampBattleResult& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    campReplyWar().showBattleEnd(pkg);
}

}  // namespace

void registerGlobalCampBattle(BasicWatcher& t);  // BasicWatcherGlobalCampBattle.cpp

void registerCampBattle(BasicWatcher& t) {
    registerGlobalCampBattle(t);
    // A purchase of the war's shop (its rows are of shop type 4): its text.
    t.on<msg::DseBuy>([](msg::DseBuy& pkg) {
        constexpr int kCampShop = 4;
        const auto row = ShopDataLib::getShopDataById(pkg.id());
        if (!row || row->type != kCampShop) return;
        reply::WaitCloser wait(reply::Wait::Framed);
        CampBattleSystem::Wind_Words(pkg.res(), pkg.id(), pkg.count());
    });
    t.on<msg::DseEnterCampBattle>(onEnterCampBattle);
    t.on<msg::DseCampBattleData>(onCampBattleData);
    t.on<msg::DseCampBattleMove>(onCampBattleMove);
    t.on<msg::DseCampBattleMsg>(onCampBattleMsg);
    t.on<msg::DseCampBattleBuy>(onCampBattleBuy);
    t.on<msg::DseCampBattleSetTrustee>(onCampBattleSetTrustee);
    t.on<msg::DseCampBattleResult>(onCampBattleResult);
    // The camp change (every type but the portrait's, 1, which is the home port's).
    t.on<msg::DseChangeRole>([](msg::DseChangeRole& pkg) {
        if (pkg.type() != 1) CampBattleSystem::DealChangeCamp(pkg);
    });
    // The camp battle's ranking is the rank lists' type 7.
    t.on<msg::DseRankList>([](msg::DseRankList& pkg) {
        if (pkg.type() == 7) CampBattleRankListPanel::addItemToList(pkg);
    });
}

}  // namespace kh::replies
