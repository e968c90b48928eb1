// The replies of the island guild battle: entry, the war state (the answer
// to every entry, to the silent refreshes and to the 5-second
// resynchronisation), moves, notices, repairs, trustee mode, the cooldown
// clear, the rankings, sign-up, preparation and the end result.

#include <arena.pb.h>
#include <mapwar.pb.h>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildBattleTables.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/ports/services/GuildGivenWay.h"
#include "platform/Places.h"

namespace kh::replies {

namespace {

GuildBattleSystem& guildReplyWar() { return GuildBattleSystem::instance(); }

// Only res 0 counts as having entered. isOpen is what onGuildBattleData later reads to choose
// between the war map and the ranking and sign-up requests.
void onGuildBattleEnter(msg::DseGuildBattleEnter& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    auto& w = guildReplyWar();
    w.isOpen = pkg.res() == 0;
    w.isAutoBattle = pkg.battlestat() != 0;
}

// Without a scene system the answer is false, the same as when another screen is shown.
bool guildWarScreenOpen() {
    auto* scenes = SceneSystem::find();
    return scenes && scenes->shows(SceneClass::GuildBattleUI);
}

void onGuildBattleData(msg::DseGuildBattleData& pkg) {
    auto& w = guildReplyWar();
    // The state is stored before any of the returns below, so silent refreshes and replies that
    // open nothing still bring the data up to date.
    w.processData(pkg);
    // The silent request's mark is used up by the first state to arrive. needOpen and
    // clientAskData are left alone, so a pending wish to open the war survives a silent refresh.
    if (GuildBattleSystem::justGetData()) {
        GuildBattleSystem::setJustGetData(false);
        return;
    }
    if (!w.needOpen) return;
    if (w.isOpen) {
        w.isOpenContributeRank = false;
        if (guildWarScreenOpen()) return GuildBattleScene::updatePortList();
        // With the war screen shut, only an entry the client asked for may open it; a
        // resynchronisation reply without that request ends here, having only stored its state.
        if (!w.clientAskData) return;
        const auto row = GuildBattleBaseDataLib::getData();
        // A missing settings row gives a required level of 0, which lets everyone at level 0 or
        // above pass.
        const int reqLevel = row ? row->reqLevel : 0;
        if (scenekit::playerLevel() < reqLevel) {
            reply::toast("panel_guildBattle_contribute_28", {static_cast<long long>(reqLevel)});
            return;
        }
        // The request is used up before the scene is built, so the next state reply finds the
        // screen open and redraws the ports, or does nothing if the player has left.
        w.clientAskData = false;
        places::open(ports::CloseCombatHub{});
        places::open(ports::GuildGivenWay{});
        GuildBattleContributeRankPanel::onCloseBtnClicked();
        if (auto* scenes = SceneSystem::find()) scenes->initGuildBattleScene();
        return;
    }
    if (!w.isOpenContributeRank) return;
    // Outside the war one state reply leads to one ranking or sign-up request. Clearing needOpen
    // makes later states stop at the check above until it is set again.
    w.needOpen = false;
    const auto phase = w.getStepAndTime();
    // Step 4 asks for two lists: the guild ranking, answered in onGuildBattleRankList, and rank
    // list 10, answered by the type 10 handler below. Step 3 without qualification gives only a
    // toast; every other case asks for the sign-up list.
    if (phase.step == 4) {
        scenekit::send([](SocketSender& s) { s.guildBattleRankList(); });
        scenekit::send([](SocketSender& s) { s.GetRankList(10); });
    } else if (phase.step == 3 && !w.getIsQualifications()) {
        reply::toast("panel_guildBattle_contribute_1_2");
    } else {
        scenekit::send([](SocketSender& s) { s.guildBattleSignUpList(); });
    }
}

void onGuildBattleMsg(msg::DseGuildBattleMsg& pkg) {
    guildReplyWar().showBattleMsg(pkg);
}

void onGuildBattleMove(msg::DseGuildBattleMove& pkg) {
    guildReplyWar().processOptData(pkg);
}

void onGuildBattleBuy(msg::DseGuildBattleBuy& pkg) {
    guildReplyWar().processDetectAndBlood(pkg);
}

void onGuildBattleAuto(msg::DseGuildBattleAuto& pkg) {
    guildReplyWar().processSetAI(pkg);
}

void onGuildBattleResult(msg::DseGuildBattleResult& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    guildReplyWar().showBattleEnd(pkg);
}

void onClearGuildBattleCD(msg::DseClearGuildBattleCD& pkg) {
    reply::endWait(reply::Wait::Framed);
    guildReplyWar().processClearCD(pkg);
}

void onGuildBattleRankList(msg::DseGuildBattleRankList& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    guildReplyWar().processRankData(pkg);
}

void onGuildBattleSignUpList(msg::DseGuildBattleSignUpList& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    guildReplyWar().processSignUpData(pkg);
}

void onGuildBattlePrepare(msg::DseGuildBattlePrepare& pkg) {
    // Code 6 is handled apart because its text takes the required level as an argument; a missing
    // settings row shows 0.
    if (pkg.res() == 6) {
        const auto row = GuildBattleBaseDataLib::getData();
        reply::toast("panel_guildBattle_prepare_6", {static_cast<long long>(row ? row->reqLevel : 0)});
        return;
    }
    reply::toastCode("panel_guildBattle_prepare_", pkg.res());
}

void onGuildBattleSignUp(msg::DseGuildBattleSignUp& pkg) { reply::toastCode("panel_guildBattle_sign_", pkg.res()); }

}  // namespace

void registerGuildPort(BasicWatcher& t) {
    t.on<msg::DseGuildBattleEnter>(onGuildBattleEnter);
    t.on<msg::DseGuildBattleData>(onGuildBattleData);
    t.on<msg::DseGuildBattleMsg>(onGuildBattleMsg);
    t.on<msg::DseGuildBattleMove>(onGuildBattleMove);
    t.on<msg::DseGuildBattleBuy>(onGuildBattleBuy);
    t.on<msg::DseGuildBattleAuto>(onGuildBattleAuto);
    t.on<msg::DseGuildBattleResult>(onGuildBattleResult);
    t.on<msg::DseClearGuildBattleCD>(onClearGuildBattleCD);
    t.on<msg::DseGuildBattleRankList>(onGuildBattleRankList);
    t.on<msg::DseGuildBattleSignUpList>(onGuildBattleSignUpList);
    t.on<msg::DseGuildBattlePrepare>(onGuildBattlePrepare);
    t.on<msg::DseGuildBattleSignUp>(onGuildBattleSignUp);
    // The guild battle's personal ranking is the rank lists' type 10.
    t.on<msg::DseRankList>([](msg::DseRankList& pkg) {
        // The camp battles register handlers for this same message with types 7 and 8, so without
        // the filter their rankings would be stored as guild data.
        if (pkg.type() != 10) return;
        GuildBattleSystem::instance().processPersonData(pkg);
    });
}

}  // namespace kh::replies
