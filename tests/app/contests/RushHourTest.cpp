// The rush-hour ladder: its step clock and season count on the server's wall
// clock, the fight spacing near the end of a phase, what each state reply
// stores, the result codes, promotion and red dots, the cross-server list's
// entry and the road through the devserver's rules (the ladder opens, a
// fight's result and its replay, a claimed reward).

#include "ContestTestClock.h"
#include "CrossServerTestWorld.h"
#include "app/client/SenderHooks.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"

namespace kh::test {
namespace {

using R = RushHourSystem;

// startDay 1, the ranking phase from 10:00 for five days, the points phase for two, both ending at 22:00.
rushhour::Calendar rhSample() {
    rushhour::Calendar c;
    c.startDay = 1;
    c.startHour = 10;
    c.ranktime1 = 5;
    c.ranktime2 = 2;
    c.endHour = 22;
    c.firstStarTime = utcAt(2026, 10, 1);
    return c;
}

TEST(RushHourClock, TheStepsOfASeasonFollowTheCalendar) {
    const struct {
        int d, h, mi, s;
        int step;
    } cases[] = {
        {1, 9, 59, 59, R::YB},  {1, 10, 0, 0, R::PWS}, {5, 21, 59, 59, R::PWS}, {5, 22, 0, 0, R::GD},
        {6, 0, 0, 0, R::JFS},   {7, 21, 59, 59, R::JFS}, {7, 22, 0, 0, R::MB},  {31, 23, 59, 59, R::MB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rushhour::stepAt(rhSample(), utcAt(2027, 1, c.d, c.h, c.mi, c.s)), c.step)
            << "day " << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    EXPECT_EQ(rushhour::stepAt(rhSample(), utcAt(2027, 2, 1, 0, 0, 0)), R::YB) << "the next season's start day";
    EXPECT_EQ(rushhour::stepAt(rhSample(), utcAt(2026, 9, 3, 12)), R::YB) << "before the first season";
}

TEST(RushHourClock, BeforeItsStartDayTheSeasonIsLastMonthsAndTheCountFollowsTheMonths) {
    auto c = rhSample();
    c.startDay = 5;
    c.firstStarTime = utcAt(2026, 10, 5);
    EXPECT_EQ(rushhour::seasonAt(c, utcAt(2027, 1, 3, 12)).start, utcAt(2026, 12, 5)) << "3 January: the season of 5 December";
    EXPECT_EQ(rushhour::seasonAt(c, utcAt(2027, 1, 5, 0)).start, utcAt(2027, 1, 5));
    EXPECT_EQ(rushhour::seasonCount(c, utcAt(2026, 10, 5)), 1);
    EXPECT_EQ(rushhour::seasonCount(c, utcAt(2027, 1, 3)), 3) << "October, November, December";
    EXPECT_EQ(rushhour::seasonCount(c, utcAt(2027, 1, 5)), 4);
}

TEST(RushHourClock, TheLastHalfHourOfTheRankingPhaseAndTheLastHourOfThePointsPhase) {
    const struct {
        int d, h, mi, s;
        bool last;
    } cases[] = {
        {5, 21, 29, 59, false}, {5, 21, 30, 0, true}, {5, 21, 59, 59, true}, {5, 22, 0, 0, false},
        {7, 20, 59, 59, false}, {7, 21, 0, 0, true},  {7, 21, 59, 59, true}, {7, 22, 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rushhour::lastHalfHour(rhSample(), utcAt(2027, 1, c.d, c.h, c.mi, c.s)), c.last) << "day " << c.d << " " << c.h << ":" << c.mi;
    auto early = rhSample();
    early.firstStarTime = utcAt(2027, 6, 1);
    EXPECT_FALSE(rushhour::lastHalfHour(early, utcAt(2027, 1, 5, 21, 45))) << "before the first season";
}

TEST(RushHourClock, PromotionFightsAndGradeImages) {
    const struct {
        int grade, star;
        bool due;
    } cases[] = {{3, 3, true}, {6, 4, true}, {9, 5, true}, {9, 4, false}, {12, 5, true}, {15, 5, true}, {4, 3, false}, {18, 5, false}};
    for (const auto& c : cases) EXPECT_EQ(rushhour::promotionDue(c.grade, c.star), c.due) << c.grade << "/" << c.star;
    EXPECT_EQ(rushhour::gradeImageOffset("dan_t.png", 65, 60, 55), 65);
    EXPECT_EQ(rushhour::gradeImageOffset("dan_f.png", 65, 60, 55), 55);
    EXPECT_EQ(rushhour::gradeImageOffset("dan_x.png", 65, 60, 55), 0);
    EXPECT_EQ(rushhour::gradeImageOffset("t.p", 65, 60, 55), 0) << "a name too short";
}

// The toasts shown since the calls were last cleared.
std::vector<std::string> rhToasts(FeatureWorld& w) {
    std::vector<std::string> out;
    for (const auto& c : w.calls().calls())
        if (c.rfind("toast:", 0) == 0) out.push_back(c.substr(6));
    return out;
}

// The ladder's tables as the sample calendar has them; the clock at `now`.
class RushHourWorld : public CrossServerTestWorld {
public:
    RushHourWorld() {
        table("rankBaseData.txt",
              "1\t1\t30\t1\t|10|0\t" + std::to_string(rhSample().firstStarTime) + "\t5\t2\t|22|0\t20\t10\t5\ta\t3\t1\t5\t3\t1\t1\t1\t1\t1\n");
        table("rankStar.txt", "1\tBronze\t3\ta\ta\ta\ta\n2\tSilver\t3\ta\ta\ta\ta\n3\tGold\t3\ta\ta\ta\ta\n");
        table("rankDanReward.txt", "1\t1\n2\t1\n");
        table("rankChallengeReward.txt", "1\t\t3\t1\n2\t\t6\t1\n");
        bindSenderHooks(SocketSender::instance());
        level(40);
        clockAt(utcAt(2027, 1, 2, 12));
        clearSent();
    }
    R& rush() { return R::instance(); }
    // A state reply with every group filled.
    static msg::DseRushHourOp fullReply(int op) {
        return contestMessage<msg::DseRushHourOp>(
            "op_type: " + std::to_string(op) +
            " res: 0 cur_period: 4 challenge_count: 2 grade: 2 star: 1 my_rank: 7 rush_total_count: 9 bet_rank: 3"
            " opponent_list { uid: \"o1\" name: \"Rival\" } rank_list { uid: \"r1\" } honor_hall { id: 1 }"
            " battle_list { id: \"b1\" } my_battle_list { id: \"m1\" }");
    }
};

TEST(RushHourState, EachReplyStoresTheGroupsOfItsOp) {
    enum { General = 1, Standing = 2, Total = 4, Opponents = 8, Ranking = 16, Honour = 32, Battles = 64, Own = 128, Bet = 256 };
    const struct {
        int op, groups;
    } cases[] = {
        {0, General | Standing | Total | Opponents | Ranking | Battles | Bet},
        {1, General | Standing | Opponents | Battles},
        {2, General | Opponents},
        {3, General},
        {5, General | Ranking},
        {6, General | Opponents | Bet},
        {9, General | Honour},
        {10, General | Battles | Own},
        {12, Opponents | Battles},
    };
    for (const auto& c : cases) {
        R r;
        r.SetPkgData(RushHourWorld::fullReply(c.op));
        SCOPED_TRACE("op " + std::to_string(c.op));
        EXPECT_EQ(r.cur_period == 4, (c.groups & General) != 0);
        EXPECT_EQ(r.grade == 2 && r.star == 1, (c.groups & Standing) != 0);
        EXPECT_EQ(r.rush_total_count == 9, (c.groups & Total) != 0);
        EXPECT_EQ(r.opponent_list.size() == 1, (c.groups & Opponents) != 0);
        EXPECT_EQ(r.rank_list.size() == 1, (c.groups & Ranking) != 0);
        EXPECT_EQ(r.my_rank == 7, (c.groups & (Standing | Ranking)) != 0);
        EXPECT_EQ(r.honor_hall.size() == 1, (c.groups & Honour) != 0);
        EXPECT_EQ(r.battle_list.size() == 1, (c.groups & Battles) != 0);
        EXPECT_EQ(r.my_battle_list.size() == 1, (c.groups & Own) != 0);
        EXPECT_EQ(r.bet_rank == 3, (c.groups & Bet) != 0);
    }
}

TEST(RushHourReplies, RefusalsToastTheirCodeAndOnlyCodeSixteenIsStored) {
    const struct {
        int res;
        const char* key;
        bool stored;
    } cases[] = {
        {1, "panel_rushhour_error_wind_1", false},   {14, "panel_rushhour_error_wind_14", false},
        {15, "panel_rushhour_error_wind_19", false}, {16, "panel_rushhour_error_wind_18", true},
        {20, nullptr, false},
    };
    for (const auto& c : cases) {
        RushHourWorld w;
        SCOPED_TRACE("res " + std::to_string(c.res));
        w.rush().OpenPanel();
        auto reply = RushHourWorld::fullReply(0);
        reply.set_res(c.res);
        w.calls().clear();
        w.deliver(reply);
        EXPECT_EQ(rhToasts(w), c.key ? std::vector<std::string>{w.text(c.key)} : std::vector<std::string>{});
        EXPECT_EQ(w.rush().grade == 2, c.stored);
        EXPECT_FALSE(RushHourPanel::isOpen()) << "a refusal opens nothing";
        EXPECT_TRUE(w.rush().OPenPanel) << "the open flag waits for a reply that succeeds";
        EXPECT_FALSE(w.waiting());
    }
}

TEST(RushHourReplies, TheOpeningReplyOpensTheLadderAndARecordDefendedAndLostShowsAsLost) {
    RushHourWorld w;
    w.rush().OpenPanel();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRushHourOp"});
    EXPECT_FALSE(w.last<msg::DceRushHourOp>().has_type()) << "the state request carries its op alone";
    EXPECT_TRUE(w.waiting());
    w.deliver(RushHourWorld::fullReply(0));
    EXPECT_TRUE(RushHourPanel::isOpen());
    EXPECT_FALSE(w.waiting());

    w.rush().fight_type = R::fight_record;
    w.deliver<msg::DseRushHourOp>("op_type: 11 res: 0 attack_win: true att_tactic { uid: \"other\" } def_tactic { uid: \"30001\" }");
    EXPECT_FALSE(w.rush().attack_win) << "the attacker's win over the player is the player's loss";
    w.deliver<msg::DseRushHourOp>("op_type: 11 res: 0 attack_win: true att_tactic { uid: \"30001\" } def_tactic { uid: \"other\" }");
    EXPECT_TRUE(w.rush().attack_win);
}

TEST(RushHourFights, NearThePhaseEndAFightWaitsSixTicksAfterTheLast) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 5, 21, 40));  // the last half hour of the ranking phase
    r.counter = 100;
    r.grade = 2;
    r.star = 1;
    r.request(1, 0, "o1");
    ASSERT_EQ(w.sentCount("DceRushHourOp"), 1);
    EXPECT_EQ(r.counter, 0);
    EXPECT_EQ(r.Oldgrade, 2);
    for (int i = 0; i < 3; ++i) r.FreshControl();
    r.grade = 3;
    w.calls().clear();
    r.request(1, 0, "o1");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 1) << "three ticks later the fight is refused";
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_5")});
    EXPECT_EQ(r.Oldgrade, 2) << "a refused fight leaves the standing it started from";
    EXPECT_FALSE(w.waiting());
    for (int i = 0; i < 3; ++i) r.FreshControl();
    r.request(1, 0, "o1");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 2) << "six ticks later it is sent";

    w.clockAt(utcAt(2027, 1, 3, 12));  // mid-phase: fights are not spaced
    r.counter = 6;
    r.request(1, 0, "o1");
    r.request(1, 0, "o1");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 4);
}

TEST(RushHourFights, AStepChangeAsksAgainOnlyWhileTheLadderIsOpen) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 5, 21, 59, 59));
    r.FreshControl();
    EXPECT_EQ(r.StepCode, "102");
    w.clockAt(utcAt(2027, 1, 5, 22, 0, 0));
    r.FreshControl();
    EXPECT_EQ(r.StepCode, "103");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0) << "the ladder is closed";
    RushHourPanel::new_();
    w.clockAt(utcAt(2027, 1, 6, 0, 0, 0));
    r.FreshControl();
    EXPECT_EQ(r.StepCode, "104");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 1);
    r.FreshControl();
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 1) << "the same step asks nothing";
}

TEST(RushHourRedDots, TheSecondPeriodRewardIsItsGradePlusSixteen) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 3, 12));  // ranking phase
    r.period_grade_2 = 4;
    r.got_period_rewards = {4};
    EXPECT_TRUE(r.AwardRedFlag());
    r.got_period_rewards = {20};
    EXPECT_FALSE(r.AwardRedFlag());
    r.grade = 1;
    EXPECT_TRUE(r.AwardRedFlag()) << "the first grade's reward is due";
    r.got_grade_rewards = {1};
    r.challenge_count = 3;
    EXPECT_TRUE(r.AwardRedFlag()) << "three fights earn the first fight-count reward";
    w.clockAt(utcAt(2027, 1, 6, 12));
    EXPECT_FALSE(r.AwardRedFlag()) << "no reward dot in the points phase";

    EXPECT_FALSE(r.isShowFlag()) << "nothing before the ladder was opened from the list";
    r.isSocket = true;
    EXPECT_TRUE(r.isShowFlag()) << "the points phase without a bet";
    r.bet_rank = 2;
    EXPECT_FALSE(r.isShowFlag());
}

TEST(RushHourEntry, TheCrossServerListListsTheLadderFromItsLevelAndOpensItAlone) {
    RushHourWorld w;
    auto listed = [] {
        auto l = kfactivity::getOpenList();
        return std::find(l.begin(), l.end(), kfactivity::KFA_order_index_JFSK) != l.end();
    };
    w.level(20);
    EXPECT_FALSE(listed());
    w.level(40);
    EXPECT_TRUE(listed());

    w.clockAt(rhSample().firstStarTime - 10);
    w.calls().clear();
    kfactivity::openActivity(kfactivity::KFA_order_index_JFSK);
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_ac_wind_1")});
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);

    w.clockAt(utcAt(2027, 1, 3, 12));
    kfactivity::openActivity(kfactivity::KFA_order_index_JFSK);
    EXPECT_TRUE(w.rush().isSocket);
    EXPECT_FALSE(w.rush().getShowActiviPanel()) << "the list opens the ladder without the hub";
    w.answer<msg::DceRushHourOp>();
    EXPECT_TRUE(RushHourPanel::isOpen());
    EXPECT_TRUE(kfactivity::getTip(kfactivity::KFA_order_index_JFSK)) << "ranking fights are left";
}

TEST(RushHourRoad, TheLadderOpensAFightIsWonAndARewardIsClaimedOnce) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 3, 12));
    r.OpenPanel();
    w.answer<msg::DceRushHourOp>();
    ASSERT_TRUE(RushHourPanel::isOpen());
    ASSERT_EQ(r.opponent_list.size(), 3u);
    EXPECT_EQ(r.grade, 1);

    r.counter = 100;
    RushHourPanel::panel()->fightRow(0);
    EXPECT_EQ(r.fight_type, R::fight_pws_pt);
    EXPECT_EQ(w.last<msg::DceRushHourOp>().uid(), r.opponent_list[0].uid());
    w.answer<msg::DceRushHourOp>();
    EXPECT_TRUE(RushHourOverPanel::isOpen()) << "a ranking fight shows its result";
    EXPECT_TRUE(r.attack_win);
    EXPECT_EQ(r.star, 1);
    EXPECT_EQ(r.challenge_count, 1);
    EXPECT_TRUE(r.opponent_list[0].defeated());
    EXPECT_EQ(r.att_tactic.uid(), "30001");
    EXPECT_GT(r.battle_info.roundlist_size(), 0);

    r.request(3, 1, "", 1);
    w.answer<msg::DceRushHourOp>();
    EXPECT_EQ(r.got_grade_rewards, std::vector<int>{1});
    w.calls().clear();
    r.request(3, 1, "", 1);
    w.answer<msg::DceRushHourOp>();
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_7")});
    EXPECT_FALSE(w.waiting());
}

TEST(RushHourRoad, TheWelfareListOpensAndAClaimedGiftLeavesIt) {
    RushHourWorld w;
    auto& r = w.rush();
    SocketSender::instance().DceRushHourWelfareOp(1);
    w.answer<msg::DceRushHourWelfareOp>();
    ASSERT_TRUE(RushHourRankQuanFuPanel::isOpen());
    ASSERT_EQ(r.welfare_list.size(), 2u);
    EXPECT_TRUE(r.welfare_state);
    w.calls().clear();
    SocketSender::instance().DceRushHourWelfareOp(2, r.welfare_list[0].id());
    w.answer<msg::DceRushHourWelfareOp>();
    EXPECT_EQ(r.welfare_list.size(), 1u);
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_fuli_got")});
    SocketSender::instance().DceRushHourWelfareOp(2, 99);
    w.answer<msg::DceRushHourWelfareOp>();
    EXPECT_EQ(rhToasts(w).back(), w.text("panel_rushhour_fuli_wind_1"));
}

}  // namespace
}  // namespace kh::test
