// The replies of the cross-server camp battle: entry (the camp, the centre
// and trustee mode), the war state, moves and attacks, battle notices,
// purchases, trustee mode, the paid cooldown clear, the camps of a centre and
// the end-of-war summary.

#include <arena.pb.h>
#include <mapwar.pb.h>

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/SceneSystem.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "platform/Places.h"

namespace kh::replies {

namespace {

GlobalCampBattleSystem& globalReplyWar() { return GlobalCampBattleSystem::instance(); }

void onEnterCenterCampBattle(msg::DseEnterCenterCampBattle& pkg) {
    auto& w = globalReplyWar();
    w.backOnMap();
    if (pkg.res() == 0) {
        places::open(ports::CloseCombatHub{});
        w.isError = false;
        w.isOpen = true;
        w.isFirstEnter = pkg.camp() > 0;
    } else if (pkg.res() == -1) {
        w.isOpen = false;
        reply::endWait(reply::Wait::Framed);
        w.isError = true;
        reply::toast("ui_globalCampBattle_openError");
    } else {
        w.isOpen = false;
        w.isError = false;
    }
    w.setCenterId(pkg.centerid());
    w.setTrusee(pkg.trusee());
}

void onCenterCampBattleData(msg::DseCenterCampBattleData& pkg) {
    auto& w = globalReplyWar();
    if (w.isError) return;
    w.processData(pkg);
    const bool rankTab2 = std::exchange(w.ifOpenRank, false);
    reply::endWait(reply::Wait::Framed);
    // Outside the war the state reply shows the ranking.
    if (!w.isOpen) {
        GlobalCampBattleRankListPanel::open(rankTab2 ? 2 : 1);
        return;
    }
    // Inside the war: the map redraws, or opens with its screen - unless the
    // player has left it, when the reply only keeps the state.
    if (GlobalCampBattleUI::getInstance()) GlobalCampBattleScene::updatePortList();
    else if (w.mapLeft()) return;
    else if (auto* scenes = SceneSystem::find()) scenes->initGlobalCampBattleScene();
    places::open(ports::CloseCombatHub{});
}

void onCenterCampBattleMove(msg::DseCenterCampBattleMove& pkg) {
    globalReplyWar().processOptData(pkg);
}

void onCenterCampBattleMsg(msg::DseCenterCampBattleMsg& pkg) {
    globalReplyWar().showBattleMsg(pkg);
}

void onCenterCampBattleBuy(msg::DseCenterCampBattleBuy& pkg) {
    globalReplyWar().processDetectAndBlood(pkg);
}

void onCenterCampBattleSetTrustee(msg::DseCenterCampBattleSetTrustee& pkg) {
    reply::endWait(reply::Wait::Framed);
    auto& w = globalReplyWar();
    if (pkg.issucess() != 0) return;
    w.setTrusee(pkg.setorcancel());
    GlobalCampBattleRankListPanel::refreshTG();
    reply::toast(pkg.setorcancel() ? "ui_globalCampBattle_RankPanel_tg_10" : "ui_globalCampBattle_RankPanel_tg_11");
}

void onClearCenterCampBattleCD(msg::DseClearCenterCampBattleCD& pkg) {
    globalReplyWar().processClearCD(pkg);
}

void onCenterCampBattleCampRank(msg::DseCenterCampBattleCampRank& pkg) {
    reply::endWait(reply::Wait::Framed);
    auto& w = globalReplyWar();
    w.setOtherCampRankList(pkg);
    GlobalCampBattleRankListPanel::refreshCampRankPanel(w.generalOtherCampRankList());
}

void onCenterCampBattleResult(msg::DseCenterCampBattleResult& pkg) {
    globalReplyWar().showBattleEnd(pkg);
}

}  // namespace

void registerGlobalCampBattle(BasicWatcher& t) {
    t.on<msg::DseEnterCenterCampBattle>(onEnterCenterCampBattle);
    t.on<msg::DseCenterCampBattleData>(onCenterCampBattleData);
    t.on<msg::DseCenterCampBattleMove>(onCenterCampBattleMove);
    t.on<msg::DseCenterCampBattleMsg>(onCenterCampBattleMsg);
    t.on<msg::DseCenterCampBattleBuy>(onCenterCampBattleBuy);
    t.on<msg::DseCenterCampBattleSetTrustee>(onCenterCampBattleSetTrustee);
    t.on<msg::DseClearCenterCampBattleCD>(onClearCenterCampBattleCD);
    t.on<msg::DseCenterCampBattleCampRank>(onCenterCampBattleCampRank);
    t.on<msg::DseCenterCampBattleResult>(onCenterCampBattleResult);
    // The cross-server camp battle's ranking is the rank lists' type 8.
    t.on<msg::DseRankList>([](msg::DseRankList& pkg) {
        if (pkg.type() == 8) GlobalCampBattleRankListPanel::updateRankList(pkg);
    });
}

}  // namespace kh::replies
