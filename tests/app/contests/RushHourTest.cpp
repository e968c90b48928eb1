// The rush-hour ladder: its step clock and season count on the server's wall
// clock, the fight spacing near the end of a phase, what each state reply
// stores, the result codes, promotion and red dots, the hub's card and the road through the devserver's rules (the ladder opens, a
// fight's result and its replay, a claimed reward); the shop, the fight
// purchase, the bet, the worship and the honour hall by taps.

#include "ContestTestClock.h"
#include "EnglishText.h"
#include "CrossServerTestWorld.h"
#include "app/base/SenderHooks.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/HubCards.h"
#include "app/base/ScreenPaths.h"
#include "app/kit/LayoutRowList.h"
#include "login.pb.h"

namespace kh::test {
namespace {

using R = RushHourSystem;

// startDay 1, the ranking phase from 10:00 for five days, the points phase for two, both ending at 22:00.
rushhour::Calendar rhSample() {
    // The figures give round boundaries: ranking runs from day 1 at 10:00 to day 1 + 5 - 1 = 5 at
    // 22:00, points from midnight of day 6 to day 5 + 2 = 7 at 22:00. Most dates in the tests
    // below are chosen against these, so changing a figure here moves their phases.
    rushhour::Calendar c;
    c.startDay = 1;
    c.startHour = 10;
    c.ranktime1 = 5;
    c.ranktime2 = 2;
    c.endHour = 22;
    // Midnight of the start day, not 10:00: a season is dated from the day, and the ranking phase
    // opens later that day.
    c.firstStarTime = utcAt(2026, 10, 1);
    return c;
}

// Most boundaries are probed twice, one second before and on the second itself, which pins each
// phase as including its start and excluding its end. Day 5 at 22:00 is already the gap GD, and
// the points phase JFS begins at the following midnight, not when ranking stops.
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
    // The closing step MB lasts until the month turns. On 1 February at 00:00 the new season is
    // already dated, but its ranking phase is ten hours away, so the step falls back to YB.
    EXPECT_EQ(rushhour::stepAt(rhSample(), utcAt(2027, 2, 1, 0, 0, 0)), R::YB) << "the next season's start day";
    // Noon on the 3rd would lie inside the ranking days of a running season, so YB here can come
    // only from the check against firstStarTime.
    EXPECT_EQ(rushhour::stepAt(rhSample(), utcAt(2026, 9, 3, 12)), R::YB) << "before the first season";
}

// A start day later than the 1st makes the first days of a month belong to the season begun the
// month before. Both the season's start and the count have to carry that across the turn of the
// year.
TEST(RushHourClock, BeforeItsStartDayTheSeasonIsLastMonthsAndTheCountFollowsTheMonths) {
    auto c = rhSample();
    c.startDay = 5;
    // Moved together with startDay, so that the first season begins on a start day and counts as
    // number 1.
    c.firstStarTime = utcAt(2026, 10, 5);
    EXPECT_EQ(rushhour::seasonAt(c, utcAt(2027, 1, 3, 12)).start, utcAt(2026, 12, 5)) << "3 January: the season of 5 December";
    // The change comes at midnight of the start day itself, inclusive.
    EXPECT_EQ(rushhour::seasonAt(c, utcAt(2027, 1, 5, 0)).start, utcAt(2027, 1, 5));
    EXPECT_EQ(rushhour::seasonCount(c, utcAt(2026, 10, 5)), 1);
    // On 3 January the running season is December's: December is two months after October, plus
    // one for the first season, gives 3. Two days later January's own season has begun and the
    // count is 4.
    EXPECT_EQ(rushhour::seasonCount(c, utcAt(2027, 1, 3)), 3) << "October, November, December";
    EXPECT_EQ(rushhour::seasonCount(c, utcAt(2027, 1, 5)), 4);
}

// Despite its name lastHalfHour covers two windows of different length, 21:30 to 22:00 on day 5
// and 21:00 to 22:00 on day 7. Both include their first second and exclude 22:00, when the phase
// is over. The fight spacing tested further down depends on this window.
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
    // 21:45 on day 5 lies within the window by day and hour, so the false below is owed to the
    // first season lying months ahead.
    early.firstStarTime = utcAt(2027, 6, 1);
    EXPECT_FALSE(rushhour::lastHalfHour(early, utcAt(2027, 1, 5, 21, 45))) << "before the first season";
}

// A promotion fight needs a full set of stars at a grade that ends a group of three: 3 stars at
// grade 3, 4 at grade 6, 5 at grades 9, 12 and 15. Grade 4 with 3 stars is mid-group, and grade 18
// has no promotion fight even with 5.
TEST(RushHourClock, PromotionFightsAndGradeImages) {
    const struct {
        int grade, star;
        bool due;
    } cases[] = {{3, 3, true}, {6, 4, true}, {9, 5, true}, {9, 4, false}, {12, 5, true}, {15, 5, true}, {4, 3, false}, {18, 5, false}};
    for (const auto& c : cases) EXPECT_EQ(rushhour::promotionDue(c.grade, c.star), c.due) << c.grade << "/" << c.star;
    // The letter before the extension chooses among the three offsets: t takes the first, f the
    // third, and an unknown letter gives 0. The name's length has to be checked first, since a
    // short name has no such position to read.
    EXPECT_EQ(rushhour::gradeImageOffset("dan_t.png", 65, 60, 55), 65);
    EXPECT_EQ(rushhour::gradeImageOffset("dan_f.png", 65, 60, 55), 55);
    EXPECT_EQ(rushhour::gradeImageOffset("dan_x.png", 65, 60, 55), 0);
    EXPECT_EQ(rushhour::gradeImageOffset("t.p", 65, 60, 55), 0) << "a name too short";
}

// The toasts shown since the calls were last cleared.
std::vector<std::string> rhToasts(FeatureWorld& w) { return w.toastsSinceClear(); }

// The ladder's tables as the sample calendar has them; the clock at `now`.
class RushHourWorld : public CrossServerTestWorld {
public:
    RushHourWorld() {
        // The row repeats the figures of rhSample, and the tests lean on both: some call the
        // rushhour functions with rhSample, others go through the system that reads this table.
        // Changing one without the other puts the two groups in different phases. The first
        // season's time is taken from rhSample directly and cannot drift.
        table("rankBaseData.txt",
              "1\t1\t30\t1\t|10|0\t" + std::to_string(rhSample().firstStarTime) + "\t5\t2\t|22|0\t20\t10\t5\ta\t3\t1\t5\t3\t1\t1\t1\t1\t1\n");
        table("rankStar.txt", "1\tBronze\t3\ta\ta\ta\ta\n2\tSilver\t3\ta\ta\ta\ta\n3\tGold\t3\ta\ta\ta\ta\n");
        table("rankDanReward.txt", "1\t1\n2\t1\n");
        // The third column is the number of fights that earns the reward: 3 for the first row, 6
        // for the second. The red-dot test sets challenge_count to 3 to reach the first.
        table("rankChallengeReward.txt", "1\t\t3\t1\n2\t\t6\t1\n");
        addSenderHooks(*modules);
        // Above the ladder's level lock of 30, so a test that wants the lock has to lower the
        // level itself.
        level(40);
        // Day 2 at noon lies well inside the ranking phase, away from its last half hour, so a
        // test that sets no clock meets no fight spacing.
        clockAt(utcAt(2027, 1, 2, 12));
        // Has to come last, so that the request counts of the tests start from zero whatever the
        // setup sent.
        clearSent();
    }
    R& rush() { return R::instance(); }
    // The devserver's answer to the last ladder request. This world has no login
    // hub and no bag: of the record pushed before the answer it takes the
    // figures the ladder reads (honour, diamonds); the bag stays in the state.
    void answerRush() {
        // The filter sees each message of the answer, and returning false keeps that message from
        // being delivered. The user record is therefore read for its two figures and then dropped,
        // while the ladder's own reply goes through.
        answer<msg::DceRushHourOp>([](const google::protobuf::Message& m) {
            if (const auto* u = dynamic_cast<const msg::DseUserData*>(&m)) {
                PlayerOptData::instance().setRush_honor(u->rush_honor());
                PlayerOptData::instance().setCash(u->cash());
                return false;
            }
            // The bag's message is recognised by its name and held back. Tests that check goods
            // must read them from the devserver's state with bagHeld, not from a client model.
            return m.GetDescriptor()->name() != "DsePropList";
        });
    }
    // A state reply with every group filled.
    static msg::DseRushHourOp fullReply(int op) {
        // The values differ from a new system's, so a stored group can be told from an untouched
        // one. The content is the same for each op, which means a difference between two ops comes
        // from how the op is handled and not from the reply. Tests of refusals overwrite res
        // afterwards.
        return contestMessage<msg::DseRushHourOp>(
            "op_type: " + std::to_string(op) +
            " res: 0 cur_period: 4 challenge_count: 2 grade: 2 star: 1 my_rank: 7 rush_total_count: 9 bet_rank: 3"
            " opponent_list { uid: \"o1\" name: \"Rival\" } rank_list { uid: \"r1\" } honor_hall { id: 1 }"
            " battle_list { id: \"b1\" } my_battle_list { id: \"m1\" }");
    }
};

TEST(RushHourState, EachReplyStoresTheGroupsOfItsOp) {
    // Powers of two, so that a case can join its groups with | and a check can pick one out with
    // &.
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
        // A new object for each case, fed directly without a world: a list left over from an
        // earlier op would otherwise pass for one stored by this op.
        R r;
        r.SetPkgData(RushHourWorld::fullReply(c.op));
        SCOPED_TRACE("op " + std::to_string(c.op));
        // Comparing two booleans checks both directions at once: the group is stored where the op
        // carries it and left alone where it does not. Op 12 shows the second part, as it fills
        // opponents and battles but must not touch cur_period.
        EXPECT_EQ(r.cur_period == 4, (c.groups & General) != 0);
        EXPECT_EQ(r.grade == 2 && r.star == 1, (c.groups & Standing) != 0);
        EXPECT_EQ(r.rush_total_count == 9, (c.groups & Total) != 0);
        EXPECT_EQ(r.opponent_list.size() == 1, (c.groups & Opponents) != 0);
        EXPECT_EQ(r.rank_list.size() == 1, (c.groups & Ranking) != 0);
        // my_rank belongs to two groups. Op 5 brings it with the ranking list while grade and star
        // stay as they were, and op 1 brings it with the standing.
        EXPECT_EQ(r.my_rank == 7, (c.groups & (Standing | Ranking)) != 0);
        EXPECT_EQ(r.honor_hall.size() == 1, (c.groups & Honour) != 0);
        EXPECT_EQ(r.battle_list.size() == 1, (c.groups & Battles) != 0);
        EXPECT_EQ(r.my_battle_list.size() == 1, (c.groups & Own) != 0);
        EXPECT_EQ(r.bet_rank == 3, (c.groups & Bet) != 0);
    }
}

// The text key is not simply built from the code: 15 reads text 19 and 16 reads text 18, while 1
// and 14 read their own number. Code 20 has no text, and then nothing is shown.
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
        // The ladder has to start anew with each world: code 16 stores grade 2, and the case after
        // it expects that grade to be absent.
        RushHourWorld w;
        SCOPED_TRACE("res " + std::to_string(c.res));
        // Raises the open flag and the waiting state, the two things a refusal treats differently
        // below.
        w.rush().OpenPanel();
        auto reply = RushHourWorld::fullReply(0);
        reply.set_res(c.res);
        w.clearCalls();
        w.deliver(reply);
        EXPECT_EQ(rhToasts(w), c.key ? std::vector<std::string>{w.text(c.key)} : std::vector<std::string>{});
        // The reply carries grade 2 in all cases, so this tells whether a refused reply was
        // stored. Code 16 stores its data and still opens no screen.
        EXPECT_EQ(w.rush().grade == 2, c.stored);
        EXPECT_FALSE(RushHourPanel::isOpen()) << "a refusal opens nothing";
        EXPECT_TRUE(w.rush().OPenPanel) << "the open flag waits for a reply that succeeds";
        // The wait must end on a refusal as well, or the player would stay blocked after the
        // toast.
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

    // Marks the next op 11 reply as the replay of a stored record, where the player may stand on
    // either side.
    w.rush().fight_type = R::fight_record;
    // 30001 is the player of this world. attack_win is sent from the attacker's side, so it is
    // turned round when the player is the defender and kept when the player attacks, as in the
    // second reply.
    w.deliver<msg::DseRushHourOp>("op_type: 11 res: 0 attack_win: true att_tactic { uid: \"other\" } def_tactic { uid: \"30001\" }");
    EXPECT_FALSE(w.rush().attack_win) << "the attacker's win over the player is the player's loss";
    w.deliver<msg::DseRushHourOp>("op_type: 11 res: 0 attack_win: true att_tactic { uid: \"30001\" } def_tactic { uid: \"other\" }");
    EXPECT_TRUE(w.rush().attack_win);
}

// The spacing counts ticks of FreshControl, not seconds: the clock stands still throughout the
// first part while counter goes 0, 3, 6. Sending a fight sets counter back to 0.
TEST(RushHourFights, NearThePhaseEndAFightWaitsSixTicksAfterTheLast) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 5, 21, 40));  // the last half hour of the ranking phase
    // Far above six, so the first fight is not held back by the spacing.
    r.counter = 100;
    r.grade = 2;
    r.star = 1;
    r.request(1, 0, "o1");
    ASSERT_EQ(w.sentCount("DceRushHourOp"), 1);
    EXPECT_EQ(r.counter, 0);
    // Sending the fight records the standing it starts from, which the result can later be
    // compared with.
    EXPECT_EQ(r.Oldgrade, 2);
    for (int i = 0; i < 3; ++i) r.FreshControl();
    // Changed on purpose before the refused request. If Oldgrade were taken before the spacing
    // check, it would read 3 below.
    r.grade = 3;
    // Clears the toasts but not the list of sent requests, so the counts below go on from the
    // first fight.
    w.clearCalls();
    r.request(1, 0, "o1");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 1) << "three ticks later the fight is refused";
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_5")});
    EXPECT_EQ(r.Oldgrade, 2) << "a refused fight leaves the standing it started from";
    EXPECT_FALSE(w.waiting());
    // Three more ticks make six, because the refused attempt did not reset counter. Had it done
    // so, counter would stand at 3 and this fight would be refused too.
    for (int i = 0; i < 3; ++i) r.FreshControl();
    r.request(1, 0, "o1");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 2) << "six ticks later it is sent";

    w.clockAt(utcAt(2027, 1, 3, 12));  // mid-phase: fights are not spaced
    // The first request sets counter back to 0 and the second goes out all the same, which shows
    // that the spacing applies to the end of the phase and not to mid-phase.
    r.counter = 6;
    r.request(1, 0, "o1");
    r.request(1, 0, "o1");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 4);
}

TEST(RushHourFights, AStepChangeAsksAgainOnlyWhileTheLadderIsOpen) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 5, 21, 59, 59));
    // Takes up the current step. FreshControl compares the step it finds with the stored StepCode,
    // and a difference leads to a state request if the ladder's screen is open.
    r.FreshControl();
    EXPECT_EQ(r.StepCode, "102");
    w.clockAt(utcAt(2027, 1, 5, 22, 0, 0));
    r.FreshControl();
    EXPECT_EQ(r.StepCode, "103");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0) << "the ladder is closed";
    // Opens the screen directly, without the request OpenPanel would send, so the single request
    // counted below belongs to the step change.
    RushHourPanel::new_();
    w.clockAt(utcAt(2027, 1, 6, 0, 0, 0));
    r.FreshControl();
    EXPECT_EQ(r.StepCode, "104");
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 1);
    r.FreshControl();
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 1) << "the same step asks nothing";
}

// First-period and second-period rewards share one list of claimed ids, kept apart by an offset of
// 16. For grade 4 the second period's id is 4 + 16 = 20, so a claimed 4 leaves the dot on and a
// claimed 20 puts it out.
TEST(RushHourRedDots, TheSecondPeriodRewardIsItsGradePlusSixteen) {
    RushHourWorld w;
    auto& r = w.rush();
    w.clockAt(utcAt(2027, 1, 3, 12));  // ranking phase
    r.period_grade_2 = 4;
    r.got_period_rewards = {4};
    EXPECT_TRUE(r.AwardRedFlag());
    r.got_period_rewards = {20};
    EXPECT_FALSE(r.AwardRedFlag());
    // Each reward is made due with the earlier ones already claimed, so that one cause at a time
    // lights the dot.
    r.grade = 1;
    EXPECT_TRUE(r.AwardRedFlag()) << "the first grade's reward is due";
    r.got_grade_rewards = {1};
    // Reaches the threshold of 3 in the first row of rankChallengeReward.txt.
    r.challenge_count = 3;
    EXPECT_TRUE(r.AwardRedFlag()) << "three fights earn the first fight-count reward";
    // The fight-count reward is still unclaimed here, so the phase alone puts the dot out.
    w.clockAt(utcAt(2027, 1, 6, 12));
    EXPECT_FALSE(r.AwardRedFlag()) << "no reward dot in the points phase";

    // isShowFlag needs isSocket first. After that, in the points phase, a bet_rank of 0 means no
    // bet has been placed and lights the flag, and a rank such as 2 puts it out.
    EXPECT_FALSE(r.isShowFlag()) << "nothing before the ladder was opened from the list";
    r.isSocket = true;
    EXPECT_TRUE(r.isShowFlag()) << "the points phase without a bet";
    r.bet_rank = 2;
    EXPECT_FALSE(r.isShowFlag());
}

// The hub's card is the ladder's way in: its level as the lock, the first
// season's toast, then the state request over the hub. The cross-server list
// never lists it.
TEST(RushHourEntry, TheHubsCardOpensTheLadderAndTheCrossServerListNeverListsIt) {
    RushHourWorld w;
    const auto* card = ports::hubCard("rushhour");
    ASSERT_NE(card, nullptr);
    // The gate's refusal is compared with the real wording, so the text has to be loaded before
    // either side is read.
    loadShippedTexts({"ui_main_function_scientific"});
    const std::string locked = english("ui_main_function_scientific", {std::string("30")});
    w.level(20);
    EXPECT_EQ(card->gate().refusal, locked);
    w.clearCalls();
    card->open();
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{locked});
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);

    w.level(40);
    EXPECT_TRUE(card->gate().open);
    // Ten seconds before the first season. The level gate is open by now, so the refusal comes
    // from the season check made inside open, and it too must send nothing.
    w.clockAt(rhSample().firstStarTime - 10);
    w.clearCalls();
    card->open();
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_ac_wind_1")});
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);

    w.clockAt(utcAt(2027, 1, 3, 12));
    card->open();
    EXPECT_TRUE(w.rush().getShowActiviPanel()) << "the ladder comes back over the hub";
    w.answer<msg::DceRushHourOp>();
    EXPECT_TRUE(RushHourPanel::isOpen());
    // Read while the ladder is open and running, when a listing would be most likely to appear.
    // The open list, the tip and the activity list are separate sources and are checked
    // separately.
    const auto l = kfactivity::getOpenList();
    EXPECT_EQ(std::find(l.begin(), l.end(), kfactivity::KFA_order_index_JFSK), l.end());
    EXPECT_FALSE(kfactivity::getTip(kfactivity::KFA_order_index_JFSK));
    EXPECT_EQ(kfactivity::getActivityList().count(kfactivity::KFA_order_index_JFSK), 0u);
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
    // The row is 0-based and matches opponent_list, whose uid the request must carry. With no
    // promotion due at grade 1 the fight is of the ordinary ranking type.
    RushHourPanel::panel()->fightRow(0);
    EXPECT_EQ(r.fight_type, R::fight_pws_pt);
    EXPECT_EQ(w.last<msg::DceRushHourOp>().uid(), r.opponent_list[0].uid());
    w.answer<msg::DceRushHourOp>();
    EXPECT_TRUE(RushHourOverPanel::isOpen()) << "a ranking fight shows its result";
    EXPECT_TRUE(r.attack_win);
    // The figures come from the devserver's answer to the fight: one star, one fight used and the
    // first opponent marked as beaten.
    EXPECT_EQ(r.star, 1);
    EXPECT_EQ(r.challenge_count, 1);
    EXPECT_TRUE(r.opponent_list[0].defeated());
    EXPECT_EQ(r.att_tactic.uid(), "30001");
    // Without rounds there would be nothing to replay.
    EXPECT_GT(r.battle_info.roundlist_size(), 0);

    // Op 3 claims a reward, and the claimed grade then appears in got_grade_rewards. The same
    // claim sent again is still answered, but with a refusal, and that too must end the wait.
    r.request(3, 1, "", 1);
    w.answer<msg::DceRushHourOp>();
    EXPECT_EQ(r.got_grade_rewards, std::vector<int>{1});
    w.clearCalls();
    r.request(3, 1, "", 1);
    w.answer<msg::DceRushHourOp>();
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_7")});
    EXPECT_FALSE(w.waiting());
}

TEST(RushHourRoad, TheWelfareListOpensAndAClaimedGiftLeavesIt) {
    RushHourWorld w;
    auto& r = w.rush();
    // Op 1 asks for the list, whose reply opens the screen. Op 2 claims one gift by its id.
    SocketSender::instance().DceRushHourWelfareOp(1);
    w.answer<msg::DceRushHourWelfareOp>();
    ASSERT_TRUE(RushHourRankQuanFuPanel::isOpen());
    ASSERT_EQ(r.welfare_list.size(), 2u);
    EXPECT_TRUE(r.welfare_state);
    w.clearCalls();
    SocketSender::instance().DceRushHourWelfareOp(2, r.welfare_list[0].id());
    w.answer<msg::DceRushHourWelfareOp>();
    EXPECT_EQ(r.welfare_list.size(), 1u);
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_fuli_got")});
    SocketSender::instance().DceRushHourWelfareOp(2, 99);
    // The refusal is read from the back of the toasts, since the first gift's toast is still among
    // them.
    w.answer<msg::DceRushHourWelfareOp>();
    EXPECT_EQ(rhToasts(w).back(), w.text("panel_rushhour_fuli_wind_1"));
}

// The costs are a list indexed by the purchases already made, and past its end the last price
// stays: the eighth purchase of |10|20|40 costs 40. A single number is a flat price. An empty,
// negative or unreadable entry gives -1, no price, even if an earlier entry can be read, and a
// negative count is treated as none bought.
TEST(RushHourPurchases, TheNextFightsPriceFollowsThePurchasesMade) {
    const struct {
        const char* costs;
        int bought, price;
    } cases[] = {
        {"|10|20|40", 0, 10}, {"|10|20|40", 1, 20}, {"|10|20|40", 2, 40}, {"|10|20|40", 7, 40},
        {"20", 3, 20},        {"a", 0, -1},         {"", 0, -1},          {"|10|x", 0, -1},
        {"|-5", 0, -1},       {"|10|20", -1, 10},
    };
    for (const auto& c : cases) EXPECT_EQ(rushhour::fightPrice(c.costs, c.bought), c.price) << '"' << c.costs << "\" after " << c.bought;
}

TEST(RushHourPurchases, AnOpponentsRowOffersAFightOrInThePointsPhaseABet) {
    using rushhour::RowAction;
    // The cases fix the precedence. The step decides first whether the row can act at all, so a
    // placed bet shows as Closed in MB. In the points phase a listed player sees fights and
    // defeats whatever the bet says, while an unlisted one sees the bet and ignores defeats: rank
    // 3 gives BetPlaced on the chosen row and BetClosed on the others.
    const struct {
        int step;
        bool inPoints, defeated;
        int betRank;
        bool isChoice;
        RowAction action;
        // Defaulted so that the cases above the last pair can leave it out.
        bool own = false;
    } cases[] = {
        {R::PWS, false, false, 0, false, RowAction::Fight},   {R::PWS, false, true, 0, false, RowAction::Defeated},
        {R::JFS, true, false, 0, false, RowAction::Fight},    {R::JFS, true, true, 3, false, RowAction::Defeated},
        {R::JFS, false, false, 0, false, RowAction::Bet},     {R::JFS, false, true, 0, false, RowAction::Bet},
        {R::JFS, false, false, 3, true, RowAction::BetPlaced}, {R::JFS, false, false, 3, false, RowAction::BetClosed},
        {R::MB, false, false, 3, true, RowAction::Closed},    {R::GD, false, false, 0, false, RowAction::Closed},
        {R::YB, true, false, 0, false, RowAction::Closed},
        // The player's own row among the listed players: neither a fight nor a bet.
        {R::JFS, true, false, 0, false, RowAction::Own, true}, {R::PWS, false, false, 0, false, RowAction::Own, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rushhour::rowAction(c.step, c.inPoints, c.defeated, c.betRank, c.isChoice, c.own), c.action)
            << "step " << c.step << " listed " << c.inPoints << " defeated " << c.defeated << " bet " << c.betRank
            << " own " << c.own;
}

// The button at `path` in the shown row of record `index` (0-based).
engine::Node* rhRowButton(List* list, int index, const std::string& path) {
    // Null stands for a missing list or a record whose row is not drawn. Rows exist only after a
    // frame has laid them out, so callers draw first and look the button up again after a redraw.
    // The list counts its records from 1, hence the added one.
    if (list == nullptr) return nullptr;
    for (const auto& d : list->getDisplayItems())
        if (d.index == index + 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath(path).get();
    return nullptr;
}

std::string rhRowLabel(List* list, int index, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(rhRowButton(list, index, path));
    return l ? l->getString() : "<none>";
}

// A text with its "#0#", "#1#" ... filled in.
std::string rhFill(std::string text, std::initializer_list<std::string> args) {
    // Replaces the first occurrence of each mark and skips a mark the text lacks. With the
    // arguments 3 and 12, "#0# of #1#" becomes "3 of 12".
    int i = 0;
    for (const auto& a : args) {
        const std::string mark = "#" + std::to_string(i++) + "#";
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
    }
    return text;
}

bool rhEnabled(engine::Node* n) {
    // A null node or one that is no button counts as not enabled.
    auto* b = dynamic_cast<engine::Button*>(n);
    return b && b->isEnabled();
}

// The ladder opened through the devserver's rules at `now`.
void rhOpenLadder(RushHourWorld& w, long long now) {
    // The clock goes first, because the devserver answers by the phase it finds. The closing frame
    // draws the rows that rhRowButton looks for. A failed ASSERT leaves this helper but not the
    // calling test.
    w.clockAt(now);
    w.rush().OpenPanel();
    w.answerRush();
    ASSERT_TRUE(RushHourPanel::isOpen());
    w.frame();
}

TEST(RushHourReplies, EachOpRefreshesItsOwnScreen) {
    RushHourWorld w;
    rhOpenLadder(w, utcAt(2027, 1, 3, 12));
    RushHourShopPanel::new_();
    // The reply to a purchase does not carry the honour, so the shop's label must read it from
    // PlayerOptData when it is redrawn.
    PlayerOptData::instance().setRush_honor(320);
    w.clearCalls();
    w.deliver(RushHourWorld::fullReply(7));
    EXPECT_EQ(RushHourWorld::labelOf(*RushHourShopPanel::panel(), "txt_info"), rhFill(w.text("panel_rushhour_honour_held"), {"320"}))
        << "a purchase redraws the shop with the honour left";
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_17")});

    RushHourBuyAlert::new_();
    // Of the two figures in the label, 3 is 5 - 2 purchases left and 12 is the phase's ten fights
    // plus the two bought.
    w.deliver<msg::DseRushHourOp>("op_type: 4 res: 0 buy_challenge_count: 2");
    EXPECT_EQ(w.rush().buy_challenge_count, 2);
    EXPECT_EQ(RushHourWorld::labelOf(*RushHourBuyAlert::panel(), "txt_info"), rhFill(w.text("panel_rushhour_buy_left"), {"3", "12"}))
        << "five purchases a phase, two made: the dialog shows three left";

    EXPECT_FALSE(RushHourRongYaoPanel::isOpen());
    w.deliver(RushHourWorld::fullReply(9));
    ASSERT_TRUE(RushHourRongYaoPanel::isOpen()) << "the honour hall opens on its reply";
    EXPECT_EQ(RushHourRongYaoPanel::panel()->rows().size(), 1u);

    w.clearCalls();
    w.deliver<msg::DseRushHourOp>("op_type: 8 res: 0");
    EXPECT_TRUE(w.rush().worshiped) << "the worship reply marks the season worshipped";
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_mobai_wind_1")});
    EXPECT_FALSE(w.waiting());
}

TEST(RushHourRoad, TheShopSellsForHonourUntilTheHonourRunsShort) {
    RushHourWorld w;
    rhOpenLadder(w, utcAt(2027, 1, 3, 12));
    // The columns are the row's id, the goods and the price in honour. The purchase below sends
    // the row's id 2, and the bag gains goods 1002.
    w.table("rankshop.txt", "1\t1001\t100\n2\t1002\t250\n3\t1010\t150\n");
    PlayerOptData::instance().setRush_honor(500);
    const long long small = devserver::world::bagHeld(w.state, 1001), large = devserver::world::bagHeld(w.state, 1002);
    // Cleared before the tap, so that the count after it proves the shop opens without a request.
    w.clearSent();
    ASSERT_TRUE(w.tap(RushHourWorld::nodeAt(*RushHourPanel::panel(), "btn_shop/btn")));
    auto shop = RushHourShopPanel::panel();
    ASSERT_NE(shop, nullptr);
    w.frame();
    ASSERT_EQ(shop->rows().size(), 3u);
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0) << "the shop's goods are the table's";

    w.clearCalls();
    ASSERT_TRUE(w.tap(rhRowButton(shop->rowList(), 1, "btn_go/btn")));
    EXPECT_EQ(w.last<msg::DceRushHourOp>().op_type(), 7);
    EXPECT_EQ(w.last<msg::DceRushHourOp>().param(), 2) << "the shop row's id";
    EXPECT_FALSE(w.last<msg::DceRushHourOp>().has_type()) << "a purchase leaves the fight's type alone";
    EXPECT_TRUE(w.waiting());
    w.answerRush();
    EXPECT_FALSE(w.waiting());
    // The figure is the server's, taken over by answerRush from the pushed record: 500 - 250. The
    // second purchase leaves exactly 0, which shows that a price equal to the honour held can
    // still be paid.
    EXPECT_EQ(PlayerOptData::instance().getRush_honor(), 250);
    EXPECT_EQ(devserver::world::bagHeld(w.state, 1002), large + 1) << "the goods go into the bag";
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_17")});
    w.frame();
    EXPECT_TRUE(rhEnabled(rhRowButton(shop->rowList(), 0, "btn_go/btn")));
    EXPECT_TRUE(rhEnabled(rhRowButton(shop->rowList(), 1, "btn_go/btn"))) << "250 honour left pays for it once more";
    ASSERT_TRUE(w.tap(rhRowButton(shop->rowList(), 1, "btn_go/btn")));
    w.answerRush();
    w.frame();
    EXPECT_EQ(PlayerOptData::instance().getRush_honor(), 0);
    EXPECT_FALSE(rhEnabled(rhRowButton(shop->rowList(), 0, "btn_go/btn"))) << "no honour left";

    w.clearCalls();
    // Called directly, since the row's button is disabled by now. This reaches the server's own
    // check, which must leave the bag and the wait as they were.
    w.rush().buyShopItem(1);
    w.answerRush();
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_13")}) << "the server refuses too";
    EXPECT_EQ(devserver::world::bagHeld(w.state, 1001), small);
    EXPECT_FALSE(w.waiting());
}

TEST(RushHourRoad, FightsAreBoughtUntilThePhasesLimitAndAnEmptyLadderOffersThem) {
    RushHourWorld w;
    rhOpenLadder(w, utcAt(2027, 1, 3, 12));
    ASSERT_TRUE(w.tap(RushHourWorld::nodeAt(*RushHourPanel::panel(), "btn_buy/btn")));
    auto dialog = RushHourBuyAlert::panel();
    ASSERT_NE(dialog, nullptr);
    // Read from the devserver's state, so the comparison after the loop checks what the server
    // took: five purchases at 20 make 100.
    const long long cash = devserver::world::playerFigure(w.state, "cash");
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(w.tap(RushHourWorld::nodeAt(*dialog, "btn_ok/btn"))) << "purchase " << i + 1;
        w.answerRush();
    }
    EXPECT_EQ(w.rush().buy_challenge_count, 5);
    EXPECT_EQ(w.rush().fightsLeft(), 15) << "ten fights of the phase and five bought";
    EXPECT_EQ(devserver::world::playerFigure(w.state, "cash"), cash - 100);
    EXPECT_FALSE(rhEnabled(RushHourWorld::nodeAt(*dialog, "btn_ok/btn"))) << "the phase's purchases are spent";
    EXPECT_EQ(RushHourWorld::labelOf(*dialog, "txt_cost"), w.text("panel_rushhour_error_wind_9"));
    w.clearCalls();
    w.clearSent();
    // Goes round the disabled button to reach the client's own check, which refuses with a toast
    // and sends nothing.
    dialog->buy();
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_9")});
    EXPECT_FALSE(w.waiting());
    // Closed so that the dialog found open at the end can only come from the fight's tap.
    RushHourBuyAlert::close();

    // Every fight used: a fight's tap offers the purchase while one is left.
    w.rush().buy_challenge_count = 2;
    // Ten fights of the phase and two bought are all used, so none is left, while three of the
    // five purchases remain.
    w.rush().challenge_count = 12;
    w.rush().counter = 100;
    w.clearSent();
    RushHourPanel::panel()->fightRow(0);
    EXPECT_TRUE(RushHourBuyAlert::isOpen());
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);
}

TEST(RushHourRoad, InThePointsPhaseAPlayerNotListedBetsOnceOnAListedOne) {
    RushHourWorld w;
    rhOpenLadder(w, utcAt(2027, 1, 6, 12));
    auto ladder = RushHourPanel::panel();
    EXPECT_EQ(RushHourWorld::labelOf(*ladder, "txt_bet"), w.text("panel_rushhour_bet_none"));
    EXPECT_FALSE(screenpath::shown(ladder->layout.get(), "btn_buy")) << "a bettor has no fights to buy";
    // Row 1 rather than row 0, so that a request sent for the wrong row would show in the uid.
    auto* bet = rhRowButton(ladder->rowList(), 1, "btn_fight/btn");
    ASSERT_TRUE(rhEnabled(bet));
    w.clearCalls();
    ASSERT_TRUE(w.tap(bet));
    EXPECT_EQ(w.last<msg::DceRushHourOp>().op_type(), 6);
    EXPECT_EQ(w.last<msg::DceRushHourOp>().uid(), w.rush().opponent_list[1].uid());
    w.answerRush();
    EXPECT_EQ(w.rush().bet_name, w.rush().opponent_list[1].name());
    EXPECT_NE(w.rush().bet_rank, 0);
    w.frame();
    EXPECT_EQ(rhRowLabel(ladder->rowList(), 1, "btn_fight/txt_name"), w.text("panel_rushhour_bet_placed"));
    EXPECT_FALSE(rhEnabled(rhRowButton(ladder->rowList(), 0, "btn_fight/btn"))) << "one bet a season";
    EXPECT_FALSE(rhEnabled(rhRowButton(ladder->rowList(), 1, "btn_fight/btn")));
    EXPECT_NE(RushHourWorld::labelOf(*ladder, "txt_bet").find(w.rush().bet_name), std::string::npos);
    w.clearCalls();
    w.clearSent();
    // The bet is refused on the client, by the toast of a bet already placed and with no request.
    w.rush().bet(w.rush().opponent_list[0].uid());
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_11")});

    // A player the points phase lists fights instead.
    auto listed = w.rush().opponent_list[0];
    // A copy of an opponent given the player's uid puts the player on the list. That alone turns
    // the row from a closed bet into a fight, although bet_rank is still set.
    listed.set_uid("30001");
    w.rush().opponent_list.push_back(listed);
    EXPECT_EQ(w.rush().rowAction(w.rush().opponent_list[0]), rushhour::RowAction::Fight);
    w.rush().bet(w.rush().opponent_list[0].uid());
    // A bet is already placed, yet the toast is 12 and not 11: being listed is checked before the
    // one-bet rule.
    EXPECT_EQ(rhToasts(w).back(), w.text("panel_rushhour_error_wind_12"));
    EXPECT_FALSE(w.waiting());
}

TEST(RushHourRoad, TheClosingStepsWorshipIsOnceASeasonAndTheHallShowsTheChampions) {
    RushHourWorld w;
    // Day 8 comes after the points phase ended on day 7 at 22:00, so this is the closing step MB,
    // in which worship is offered.
    rhOpenLadder(w, utcAt(2027, 1, 8, 12));
    auto ladder = RushHourPanel::panel();
    ASSERT_TRUE(screenpath::shown(ladder->layout.get(), "worship"));
    const long long cash = devserver::world::playerFigure(w.state, "cash");
    ASSERT_TRUE(w.tap(RushHourWorld::nodeAt(*ladder, "worship/btn_worship_2/btn")));
    EXPECT_EQ(w.last<msg::DceRushHourOp>().param(), 2);
    w.answerRush();
    EXPECT_TRUE(w.rush().worshiped);
    EXPECT_EQ(devserver::world::playerFigure(w.state, "cash"), cash - 20) << "the grand worship's price";
    EXPECT_FALSE(rhEnabled(RushHourWorld::nodeAt(*ladder, "worship/btn_worship_1/btn")));
    w.clearCalls();
    w.clearSent();
    // One worship uses up both kinds. The grand one was paid for above, and the other is now
    // refused on the client without a request.
    w.rush().worship(1);
    EXPECT_EQ(w.sentCount("DceRushHourOp"), 0);
    EXPECT_EQ(rhToasts(w), std::vector<std::string>{w.text("panel_rushhour_error_wind_10")});

    ASSERT_TRUE(w.tap(RushHourWorld::nodeAt(*ladder, "btn_honour/btn")));
    EXPECT_EQ(w.last<msg::DceRushHourOp>().op_type(), 9);
    w.answerRush();
    ASSERT_TRUE(RushHourRongYaoPanel::isOpen());
    EXPECT_EQ(RushHourRongYaoPanel::panel()->rows().size(), 3u);
    EXPECT_EQ(RushHourWorld::labelOf(*RushHourRongYaoPanel::panel(), "txt_info"), w.text("panel_rushhour_worship_done"));
    EXPECT_FALSE(w.waiting());

    w.clockAt(utcAt(2027, 1, 3, 12));
    // Moving the clock does not redraw the screen. Update makes it read the step again and hide
    // the worship group.
    RushHourPanel::Update();
    EXPECT_FALSE(screenpath::shown(ladder->layout.get(), "worship")) << "no worship before the closing step";
    // Cleared so that the step is what refuses here. Left set, the once-a-season refusal could
    // answer in its place.
    w.rush().worshiped = false;
    w.rush().worship(1);
    EXPECT_EQ(rhToasts(w).back(), w.text("panel_rushhour_error_wind_1"));
}

}  // namespace
}  // namespace kh::test
