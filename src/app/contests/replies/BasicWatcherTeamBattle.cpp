// The replies of the team battle, group arena family: the championship's
// state, records, replays and hall of fame, and its two operations; the peak
// challenge's team operations and pushes, team list, invitation mail,
// automatic matching, lock, team battles and records, ranking, worship and
// reward times. The controllers store what they are given and open or
// refresh their screens; a waiting frame goes down on every path.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/tables/ShopTables.h"
#include "bag.pb.h"
#include "crossserver.pb.h"
#include "social.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// A reply handed to the peak challenge's controller, the frame hidden first.
template <class M>
void teamReply(BasicWatcher& t, void (DianFengTiaoZhanSystem::*fn)(const M&), bool framed = true) {
    t.on<M>([fn, framed](M& pkg) {
        std::optional<WaitCloser> wait;
        if (framed) wait.emplace(Wait::NoImage);
        (DianFengTiaoZhanSystem::instance().*fn)(pkg);
    });
}

}  // namespace

void registerTeamBattle(BasicWatcher& t) {
    // An exchange of the peak challenge's shop (its rows are of shop type 7): its text.
    t.on<msg::DseBuy>([](msg::DseBuy& pkg) {
        constexpr int kPeakExchange = 7;
        const auto row = ShopDataLib::getShopDataById(pkg.id());
        if (!row || row->type != kPeakExchange) return;
        WaitCloser wait(Wait::Framed);
        DianFengTiaozhanDHPanel::Wind_Words(pkg.res());
    });
    // The friend list the peak challenge's team screen asked for: its picker
    // takes it (the friends family, before this one, leaves it alone then).
    t.on<msg::DseFriendList>([](msg::DseFriendList& pkg) {
        DianFengTiaoZhanSystem::instance().takeFriendList(pkg);
    });
    t.on<msg::DseGroupArenaData>([](msg::DseGroupArenaData& pkg) {
        WaitCloser wait(Wait::NoImage);
        AllServerZBSystem::instance().DealData(pkg);
    });
    t.on<msg::DseGroupArenaOpt>([](msg::DseGroupArenaOpt& pkg) {
        WaitCloser wait(Wait::NoImage);
        AllServerZBSystem::instance().DealOptData(pkg);
    });

    teamReply(t, &DianFengTiaoZhanSystem::onOperation);
    teamReply(t, &DianFengTiaoZhanSystem::onTeamList);
    teamReply(t, &DianFengTiaoZhanSystem::onMailRespond);
    teamReply(t, &DianFengTiaoZhanSystem::onAutoMatch);
    teamReply(t, &DianFengTiaoZhanSystem::onLock);
    teamReply(t, &DianFengTiaoZhanSystem::onRecord);
    teamReply(t, &DianFengTiaoZhanSystem::onRank);
    teamReply(t, &DianFengTiaoZhanSystem::onWorship);
    teamReply(t, &DianFengTiaoZhanSystem::onBuyRewardCount);
    teamReply(t, &DianFengTiaoZhanSystem::onTips, false);
    teamReply(t, &DianFengTiaoZhanSystem::onBubble, false);
    teamReply(t, &DianFengTiaoZhanSystem::setBattleData, false);
    t.on<msg::DseTeamData>([](msg::DseTeamData& pkg) {
        DianFengTiaoZhanSystem::instance().SetPkgFreshData(pkg);
        DianFengTiaozhanPanel::Update();
    });
    t.on<msg::DseUserTeamData>([](msg::DseUserTeamData& pkg) {
        DianFengTiaoZhanSystem::instance().battleachive = pkg.battleachive();
        DianFengTiaozhanDHPanel::RefreshPanel();
    });
}

}  // namespace kh::replies
