// The rank-list reply through the production reply table: each ranking a
// button asked for (oil field, campaign, armada, offshore exercise, plane
// stages) reaches its screen and ends the wait the request raised; while the
// all-game ranking is open the campaign leaves it the types it shows; a type
// of no campaign ranking only ends the wait.

#include "ContestsFake.h"
#include "PveWorld.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/campaign/screens/LeytebayScreens.h"

namespace kh::test {
namespace {

msg::DseRankList rankList(int type) {
    msg::DseRankList pkg;
    pkg.set_type(type);
    pkg.set_rank(4);
    auto* row = pkg.mutable_data()->add_list();
    row->set_name("Greywake");
    row->set_rank(1);
    return pkg;
}

TEST(RankList, EachRankingButtonsReplyOpensItsScreenAndEndsTheWait) {
    struct Case {
        const char* what;
        int type;
        std::function<void()> ask;
        std::function<bool()> shown;
    };
    const Case cases[] = {
        {"oil field", 1,
         [] {
             GuardSystem::instance().setGuardOilRankShowFlag(true);
             SocketSender::instance().GetRankList(1);
         },
         [] { return GuardOilRankShowPanel::isOpen(); }},
        {"campaign", 2, [] { openMainWorldRank(2); },
         [] { return MainWorldRankPanel::isOpen(); }},
        {"elite campaign", 3, [] { openMainWorldRank(3); },
         [] { return MainWorldRankPanel::isOpen(); }},
        {"armada", 11, [] { SocketSender::instance().GetRankList(11); },
         [] { return ChallengeShipSystem::instance().pkgRankListdata.has(); }},
        {"offshore exercise", 17, [] { SocketSender::instance().GetRankList(17); },
         [] { return OffshoreExerciseRankPanel::isOpen(); }},
        {"plane stages", 19, [] { SocketSender::instance().GetRankList(19); },
         [] { return LeyteBayRankPanel::isOpen() && LeyteBayRankPanel::panel()->players.size() == 1; }},
    };
    for (const auto& c : cases) {
        PveWorld w;
        c.ask();
        ASSERT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << c.what;
        w.deliver(rankList(c.type));
        EXPECT_TRUE(c.shown()) << c.what;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.what;
    }
}

// While the all-game ranking is open the campaign leaves it the types it
// shows (the contests' listener takes them); a type of another feature opens
// none of the campaign's screens. Every rank list ends the wait.
TEST(RankList, TheCampaignLeavesItsTypesToTheOpenAllGameRanking) {
    struct Case {
        int type;
        bool allGameOpen, campaignShows;
    };
    const Case cases[] = {
        {17, true, false}, {17, false, true}, {2, true, false}, {2, false, true}, {14, false, false}, {20, true, false},
    };
    for (const auto& c : cases) {
        PveWorld w;
        ContestsFake::instance().answer("getPanelIsOpen", c.allGameOpen);
        if (c.type == 2) openMainWorldRank(2);
        else SocketSender::instance().GetRankList(c.type);
        ASSERT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << c.type;
        w.deliver(rankList(c.type));
        EXPECT_EQ(OffshoreExerciseRankPanel::isOpen() || MainWorldRankPanel::isOpen(), c.campaignShows) << c.type;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.type;
    }
}

}  // namespace
}  // namespace kh::test
