// The standard world's task lists count what the player does in the world:
// each daily task, challenge task and achievement its own deed, up to the
// count of its table row; the daily tasks start again each server day.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Ledger.h"
#include "StandardAccount.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "world.pb.h"
#include "world/Rules.h"
#include "world/StateKit.h"

namespace {

namespace msg = kh::msg;
namespace world = kh::devserver::world;
using kh::test::Account;
using kh::test::kNow;

msg::DceBattleStart fight(int type, const std::string& target) {
    msg::DceBattleStart q;
    q.set_type(type);
    q.set_targetid(target);
    return q;
}

// A daily task as its row reads: "done/wanted".
std::string daily(Account& a, int id) {
    const auto list = a.answer<msg::DseTaskRewardData>(msg::DceTaskRewardData());
    const auto& t = list.tasks(id - 1);
    return std::to_string(t.finishedtimes()) + "/" + std::to_string(t.maxtimes());
}

int challenge(Account& a, int id) {
    msg::DceChallengeTaskData q;
    q.set_opcode(1);
    const auto list = a.answer<msg::DseChallengeTaskData>(q);
    for (const auto& t : list.datas())
        if (t.taskid() == id) return t.progress();
    return -1;
}

int achievement(Account& a, int id) {
    const auto list = a.answer<msg::DseAchievementData>(msg::DceAchievementData());
    for (const auto& e : list.categorylist())
        if (e.id() == id) return e.progress();
    return -2;
}

TEST(TaskRules, EachTaskCountsItsDeedUpToItsTablesCount) {
    struct Case {
        const char* what;
        std::function<void(Account&)> deed;
        std::function<int(Account&)> read;  // a task's progress
        int before, after;
    };
    auto dailyDone = [](int id) {
        return [id](Account& a) {
            const auto list = a.answer<msg::DseTaskRewardData>(msg::DceTaskRewardData());
            return list.tasks(id - 1).finishedtimes();
        };
    };
    auto win = [](int stage) { return [stage](Account& a) { ASSERT_GT(a.answer<msg::DseBattleStart>(fight(1, std::to_string(stage))).star(), 0); }; };
    const std::vector<Case> cases = {
        {"a won campaign fight: Win 3 campaign battles", win(110103), dailyDone(1), 1, 2},
        {"a lost campaign fight counts no win",
         [](Account& a) {
             a.lineUpOfPower("s-1004", 600);
             ASSERT_EQ(a.answer<msg::DseBattleStart>(fight(1, "110103")).star(), 0);
         },
         dailyDone(1), 1, 1},
        {"three more wins stop at the task's three",
         [](Account& a) {
             for (int i = 0; i < 3; ++i) ASSERT_GT(a.answer<msg::DseBattleStart>(fight(1, "110103")).star(), 0);
         },
         dailyDone(1), 1, 3},
        {"a world campaign fight", [](Account& a) { a.send(fight(40, "10002")); }, dailyDone(16), 0, 1},
        {"a science studied",
         [](Account& a) {
             msg::DceUpgradeScience q;
             q.set_id(3);
             a.send(q);
         },
         dailyDone(4), 0, 1},
        {"an arena fight", [](Account& a) { a.send(fight(3, "4000000205")); }, dailyDone(5), 0, 1},
        {"the supplies, before the task's level 20, count nothing",
         [](Account& a) {
             msg::DceGetCenterGold q;
             q.set_type(1);
             a.send(q);
         },
         dailyDone(15), 0, 0},
        {"a won fight: the challenge task of three wins, completed already, stays", win(110103),
         [](Account& a) { return challenge(a, 101); }, 3, 3},
        {"a refit star: the challenge task of two refits",
         [](Account& a) {
             msg::DceShipRefitOp q;
             q.set_op_type(2);
             q.set_ship_id("s-1005");
             q.set_slot_id(2);
             a.send(q);
         },
         [](Account& a) { return challenge(a, 203); }, 1, 2},
        {"an arena win: the achievement of ten arena wins", [](Account& a) { a.send(fight(3, "4000000205")); },
         [](Account& a) { return achievement(a, 5); }, 3, 4},
        {"a captain trained: Train a captain",
         [](Account& a) {
             msg::DceUpgradeCaptain q;
             q.set_id(101);
             a.send(q);
         },
         dailyDone(10), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        EXPECT_EQ(c.read(a), c.before);
        c.deed(a);
        EXPECT_EQ(c.read(a), c.after);
    }
}

// The achievements that read the account: the line-up's ships (2, of the
// six its row names), the commander's level (4, of thirty) and a gold island
// held (9); and the one of three plot board wins (10), which counts its deed.
TEST(TaskRules, TheAchievementsOfTheLineUpTheLevelAGoldIslandAndThePlotReadTheAccount) {
    Account a;
    EXPECT_EQ(achievement(a, 2), 3) << "three ships in the line-up, six wanted";
    EXPECT_EQ(achievement(a, 4), 12) << "level 12, thirty wanted";
    EXPECT_EQ(achievement(a, 9), 1) << "island 20105 held";
    msg::DceSetTactic one;
    one.add_shipids("s-1003");
    a.send(one);
    EXPECT_EQ(achievement(a, 2), 1);
    a.state["player"]["level"] = 3;
    EXPECT_EQ(achievement(a, 4), 3);
    // Claimed once reached, it stays taken whatever the account becomes.
    a.state["player"]["level"] = 30;
    msg::DceAchievement claim;
    claim.set_categoryid(4);
    EXPECT_EQ(a.answer<msg::DseAchievement>(claim).res(), 0);
    a.state["player"]["level"] = 3;
    EXPECT_EQ(achievement(a, 4), -1);
    claim.set_categoryid(2);
    EXPECT_EQ(a.answer<msg::DseAchievement>(claim).res(), 1) << "one ship of six";

    // The plot board's wins: a won battle counts, a lost one not.
    for (auto& e : a.state["tasks"]["achievements"]["categorylist"])
        if (e.value("id", 0) == 10) e["progress"] = 0;
    msg::DcePlotCopyWarEnter enter;
    enter.set_id(1);
    msg::DcePlotCopyWarMove move;
    move.set_id(1);
    move.set_pos(3);
    // Each attempt entered, and a roll that brings point 3 within reach.
    auto fightOnTheBoard = [&] {
        a.send(enter);
        a.send(msg::DcePlotCopyWarRollStep());
        a.send(move);
    };
    a.lineUpOfPower("s-1003", 100);
    fightOnTheBoard();
    EXPECT_EQ(achievement(a, 10), 0) << "lost";
    a.lineUpOfPower("s-1003", 20000);
    fightOnTheBoard();
    EXPECT_EQ(achievement(a, 10), 1) << "won";
}

// An achievement's claim brings the gift package its row names (what its
// row lists on the screen), once; a claim refused changes nothing.
TEST(TaskRules, AnAchievementsClaimBringsTheGiftItsRowNames) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;  // what the player did first
        int achievement, res;
        kh::test::Holdings gained;
    };
    auto claim = [](int id) {
        return [id](Account& a) {
            msg::DceAchievement q;
            q.set_categoryid(id);
            ASSERT_EQ(a.answer<msg::DseAchievement>(q).res(), 0);
        };
    };
    const std::vector<Case> cases = {
        {"the first win: gift 5101", nullptr, 1, 0, {{"gold", 10000}, {"item 1004", 1}}},
        {"three plot wins: gift 5110", nullptr, 10, 0, {{"gems", 200}, {"item 1009", 2}, {"captain piece 2106", 10}}},
        {"the commander at level 30: gift 5104", [](Account& a) { a.state["player"]["level"] = 30; }, 4, 0,
         {{"gems", 20}, {"item 1005", 2}}},
        {"a line-up of six ships is wanted, three stand in it", nullptr, 2, 1, {}},
        {"six pirate waves of twenty", nullptr, 7, 1, {}},
        {"the first win claimed already", claim(1), 1, 1, {}},
        {"an achievement the table does not hold", nullptr, 99, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        msg::DceAchievement q;
        q.set_categoryid(c.achievement);
        const auto t = kh::test::tryOnce<msg::DseAchievement>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        if (c.res != 0) {
            EXPECT_EQ(a.state["tasks"]["achievements"], t.before["tasks"]["achievements"]);
        }
    }
}

TEST(TaskRules, AFinishedTaskIsClaimedOnceAndTheDayStartsItAgain) {
    Account a;
    msg::DceGetTaskReward claim;
    claim.set_type(0);
    claim.set_index(1);
    EXPECT_EQ(a.answer<msg::DseGetTaskReward>(claim).res(), 1) << "one win of three";
    for (int i = 0; i < 2; ++i) a.send(fight(1, "110103"));
    EXPECT_EQ(daily(a, 1), "3/3");
    const long long gold = world::playerFigure(a.state, "gold"), speedUps = world::bagHeld(a.state, 1004);
    EXPECT_EQ(a.answer<msg::DseGetTaskReward>(claim).res(), 0);
    // The task's gift: 20,000 gold and two speed-ups.
    EXPECT_EQ(world::playerFigure(a.state, "gold"), gold + 20000);
    EXPECT_EQ(world::bagHeld(a.state, 1004), speedUps + 2);
    EXPECT_EQ(a.answer<msg::DseGetTaskReward>(claim).res(), 1) << "taken once";
    // The next server day: every task from nothing, nothing claimed, no score.
    const msg::DceTaskRewardData list;
    world::Exchange tomorrow(list, a.state, "30001", kNow + 86400);
    (*world::standardRules()->find("DceTaskRewardData"))(tomorrow);
    ASSERT_EQ(tomorrow.out().size(), 1u);
    const auto& next = dynamic_cast<const msg::DseTaskRewardData&>(*tomorrow.out()[0].message);
    EXPECT_EQ(next.tasks(0).finishedtimes(), 0);
    EXPECT_EQ(next.tasks(0).maxtimes(), 3);
    EXPECT_FALSE(next.tasks(0).hasgetreward());
    EXPECT_FALSE(next.tasks(2).hasgetreward());
    EXPECT_EQ(next.totalscore(), 0);
}

// A daily claim brings what the task screen shows and toasts: a task's gift,
// a score box's, or, for a claim of everything, the finished tasks' and the
// boxes' the day's score had reached before it. The world's day stands at
// 30 points, task 2 finished and unclaimed.
TEST(TaskRules, ADailyClaimBringsTheGiftsItsScreenShows) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int type, index, res;
        kh::test::Holdings gained;
    };
    auto claimed = [](int type, int index) {
        return [type, index](Account& a) {
            msg::DceGetTaskReward q;
            q.set_type(type);
            q.set_index(index);
            ASSERT_EQ(a.answer<msg::DseGetTaskReward>(q).res(), 0);
        };
    };
    const std::vector<Case> cases = {
        {"task 2: gift 5103", nullptr, 0, 2, 0, {{"gold", 30000}, {"item 1010", 2}, {"item 1005", 1}}},
        {"box 1 at 20 points: gift 5102", nullptr, 1, 1, 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"box 2 wants 40 points", nullptr, 1, 2, 1, {}},
        {"box 1 taken already", claimed(1, 1), 1, 1, 1, {}},
        {"everything: task 2 and box 1", nullptr, 2, 0, 0,
         {{"gold", 50000}, {"item 1004", 2}, {"item 1010", 2}, {"item 1005", 1}}},
        {"everything again: box 2, which task 2's score reached", claimed(2, 0), 2, 0, 0, {{"gems", 20}, {"item 1005", 2}}},
        {"everything, nothing left", [&](Account& a) { claimed(2, 0)(a), claimed(2, 0)(a); }, 2, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        msg::DceGetTaskReward q;
        q.set_type(c.type);
        q.set_index(c.index);
        const auto t = kh::test::tryOnce<msg::DseGetTaskReward>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
        if (c.res != 0) {
            for (const char* kept : {"totalscore", "hasgetscoregiftlist"})
                EXPECT_EQ(a.state["tasks"]["daily"][kept], t.before["tasks"]["daily"][kept]) << kept;
        }
    }
}

// A group's star box is given by the stars its task list shows (the steps
// each chain has claimed) and brings the gift of its row.
TEST(TaskRules, AStarBoxIsGivenByTheStarsTheTaskListShows) {
    struct Case {
        const char* tasks;  // the group's tasks; the kept star record says 2 stars
        int nstar, ret;
        kh::test::Holdings gained;
    } cases[] = {
        {"datas { taskid: 203 progress: 3 completed: true getreward: true }", 3, 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"datas { taskid: 203 progress: 3 completed: true getreward: true }", 2, 1, {}},
        {"datas { taskid: 202 progress: 0 completed: false getreward: false }", 2, 1, {}},
        {"datas { taskid: 202 progress: 5 completed: true getreward: false }", 2, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tasks);
        Account a;
        a.state["tasks"]["challenge"] = kh::devserver::world::textToJson<msg::DseChallengeTaskData>(
            std::string("opcode: 1 ret: 0 ") + c.tasks + " stardatas { taskclass: 2 progress: 2 }");
        msg::DceChallengeTaskData q;
        q.set_opcode(3);
        q.set_taskclass(2);
        q.set_nstar(c.nstar);
        const auto before = a.state;
        const auto out = a.send(q);
        ASSERT_FALSE(out.empty());
        const auto* r = dynamic_cast<const msg::DseChallengeTaskData*>(out.front().get());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ret(), c.ret);
        EXPECT_EQ(kh::test::changeOf(before, a.state), c.gained);
        q.set_opcode(1);
        EXPECT_EQ(a.answer<msg::DseChallengeTaskData>(q).stardatas(0).getreward_size(), c.ret == 0 ? 1 : 0);
    }
}

// A limit war goal completed brings the gift its row names (sevengoals.txt),
// once; the world's goal 1 is completed, goal 2 is not.
TEST(TaskRules, ALimitWarGoalBringsTheGiftItsRowNames) {
    struct Case {
        const char* what;
        std::function<void(Account&)> before;
        int goal, res;
        kh::test::Holdings gained;
    };
    auto claim = [](int goal) {
        msg::DceGetDayLimitFight q;
        q.set_id(goal);
        return q;
    };
    const std::vector<Case> cases = {
        {"goal 1: gift 5001", nullptr, 1, 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"goal 1 taken already", [&](Account& a) { ASSERT_EQ(a.answer<msg::DseGetDayLimitFight>(claim(1)).res(), 0); }, 1, 2, {}},
        {"goal 2 not completed", nullptr, 2, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        const auto t = kh::test::tryOnce<msg::DseGetDayLimitFight>(a, c.before, claim(c.goal));
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
    }
}

}  // namespace
