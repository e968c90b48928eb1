// The replies of the guild tournament: its state (player record, match,
// tips, the day's result), sign-up, attacks and their refusals, the
// recommended target, pushed guild figures, the battle list and one recorded
// battle, bought attacks, support, worship, champions and ranks. The
// controller keeps copies and opens or refreshes its screens; a waiting
// frame goes down on every path of the framed replies.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "mapwar.pb.h"
#include "social.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

template <class M>
void tournamentReply(BasicWatcher& t, void (GuildBattlePVPSystem::*fn)(const M&), bool framed = true) {
    t.on<M>([fn, framed](M& pkg) {
        std::optional<WaitCloser> wait;
        if (framed) wait.emplace(Wait::NoImage);
        (GuildBattlePVPSystem::instance().*fn)(pkg);
    });
}

}  // namespace

void registerGuildTournament(BasicWatcher& t) {
    using S = GuildBattlePVPSystem;
    // Every guild member list (kept by the guild's listener, whose family
    // comes first): the cross-server guild battle counts who may fight again.
    t.on<msg::DseGuildMemberList>([](msg::DseGuildMemberList&) {
        GlobalGuildBattleSystem::instance().setCanFightMember();
    });
    tournamentReply(t, &S::onPlayerInfo);
    tournamentReply(t, &S::onSignup);
    tournamentReply(t, &S::onMatchInfo);
    tournamentReply(t, &S::onTips, false);
    tournamentReply(t, &S::setPlayerRankInfo, false);
    tournamentReply(t, &S::setGuildRankInfo);
    tournamentReply(t, &S::setBattleInfo);
    tournamentReply(t, &S::onBattleInfo);
    tournamentReply(t, &S::onAttack);
    tournamentReply(t, &S::onBattleResult);
    tournamentReply(t, &S::onBuyAttack);
    tournamentReply(t, &S::onSupport);
    tournamentReply(t, &S::onSupportInfo);
    tournamentReply(t, &S::onWorship);
    tournamentReply(t, &S::onWorshipInfo);
    tournamentReply(t, &S::ReSetGuildMatchInfo, false);
    tournamentReply(t, &S::SetChampionList);
    tournamentReply(t, &S::onChampionMember);
    tournamentReply(t, &S::onRecommend);
}

}  // namespace kh::replies
