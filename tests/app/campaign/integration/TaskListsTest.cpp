// The daily tasks, the challenge tasks and the achievements: the marks of
// the per-second pass over the war calendar, the point tiers, the claims and
// the one-key rewards, the star counts and star boxes, the sorted view of an
// achievement group, and the replies the controllers take.

#include "../PveWorld.h"
#include "TouchPress.h"
#include <functional>
#include "../../client/ProductionReplies.h"
#include "app/ports/HomeEntryLookup.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/tables/GuildBattleTables.h"
#include "app/campaign/screens/ChengJiuPanel.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/DayMissionTaskScreens.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"

namespace kh::test {
namespace {

// Drives the task systems end to end against a simulated world: tables, texts, player level and
// clock go into `w`, a server reply is handed over with `deliver`, and the checks read the marks,
// the sent messages, the toasts and the open panels. The systems and panels are reached through
// shared instances and static calls, so what one step stores is what the next one sees. Order
// matters for that reason: level and clock are set before the pass, and data is stored before
// anything sorts, claims or merges it. The expected values follow from the small tables in the
// fixture or from rows a test adds itself.
constexpr long long kOneHour = 3600;

// The base list yields no mark at all, so a test opens just the task or tier it is about and can
// blame a mark on that one change.
class TaskLists : public ::testing::Test {
protected:
    TaskLists() {
        std::string tasks;
        // Ids 1 to 10 ask for level 1 and ids 11 to 15 for level 20. The reward package is 100
        // plus the id, so task 1 pays package 101 and task 2 package 102.
        for (int id = 1; id <= 15; ++id)
            tasks += tableRow(9, {{1, std::to_string(id)}, {4, id >= 11 ? "20" : "1"}, {6, std::to_string(100 + id)}, {9, "10"}});
        w.table("everydayTaskReward.txt", tasks);
        // Five tiers at 20, 40, 60, 80 and 100 points, paying packages 201 to 205. Of these only
        // 201 has contents in giftData below.
        w.table("everydayTaskScoreGift.txt", tableRow(3, {{1, "1"}, {2, "20"}, {3, "201"}}) +
                                                 tableRow(3, {{1, "2"}, {2, "40"}, {3, "202"}}) +
                                                 tableRow(3, {{1, "3"}, {2, "60"}, {3, "203"}}) +
                                                 tableRow(3, {{1, "4"}, {2, "80"}, {3, "204"}}) +
                                                 tableRow(3, {{1, "5"}, {2, "100"}, {3, "205"}}));
        // Column 3 is the server day a war begins on. With 10 here, a server aged 9 days has no
        // camp war yet and one aged 10 days has.
        w.table("campBattleBaseData.txt", tableRow(14, {{1, "1"}, {3, "10"}}));
        w.table("globalCampBattleBaseData.txt", tableRow(14, {{1, "1"}, {3, "10"}}));
        w.table("GuildBattleBaseData.txt", tableRow(14, {{1, "1"}, {3, "10"}}));
        w.table("bigSeven.txt", tableRow(14, {{1, "1"}, {3, "10"}}));
        // Packages 101 and 102 share item 1004; 201 is the first tier's.
        w.table("giftData.txt", tableRow(5, {{1, "1"}, {2, "101"}, {3, "1"}, {4, "1004"}, {5, "2"}}) +
                                    tableRow(5, {{1, "2"}, {2, "101"}, {3, "3"}, {4, "0"}, {5, "500"}}) +
                                    tableRow(5, {{1, "3"}, {2, "102"}, {3, "1"}, {4, "1004"}, {5, "3"}}) +
                                    tableRow(5, {{1, "4"}, {2, "201"}, {3, "3"}, {4, "0"}, {5, "1000"}}));
        // Level 30 clears the timed tasks' level 20, and the clock stands at Tuesday 20:10, inside
        // the war window. Tests that set neither run under these conditions.
        w.level(30);
        w.clockAt(kTuesdayMidnight + 20 * kOneHour + 600);
    }

    // A task list where every task is taken, then `edit` changes some.
    msg::DseTaskRewardData allTaken(int score = 0) {
        // Finished once out of once, reward taken, and the five tier flags true: nothing is left
        // to do or to claim, whatever `score` is.
        msg::DseTaskRewardData pkg;
        for (int id = 1; id <= 15; ++id) {
            auto* t = pkg.add_tasks();
            t->set_maxtimes(1);
            t->set_finishedtimes(1);
            t->set_hasgetreward(true);
        }
        for (int i = 0; i < 5; ++i) pkg.add_hasgetscoregiftlist(true);
        pkg.set_totalscore(score);
        return pkg;
    }
    // Ids start at 1 and list positions at 0, so task 11 sits at index 10. The reference points
    // into `pkg`, which has to outlive it.
    static msg::TaskRewardData& task(msg::DseTaskRewardData& pkg, int id) { return *pkg.mutable_tasks(id - 1); }
    static void open(msg::TaskRewardData& t, bool finished) {
        // Leaves the maximum at the 1 set by allTaken, so a finished count of 1 makes the task
        // claimable and 0 leaves it to be done.
        t.set_hasgetreward(false);
        t.set_finishedtimes(finished ? 1 : 0);
    }
    int tickWith(const msg::DseTaskRewardData& pkg) {
        auto& m = DayMissionSystem::instance();
        // The reply has to come first, since the pass works on the stored list and the mark is
        // read back right after it.
        w.deliver(pkg);
        m.tick();
        return m.CanUse;
    }

    PveWorld w;
};

TEST_F(TaskLists, TheWarTaskFollowsItsCalendar) {
    using DM = DayMissionSystem;
    struct Case {
        const char* what;
        long long at;  // seconds after Tuesday midnight
        bool finished;
        int level;
        long long age;  // server age in days
        int canUse;
    };
    // 20 * 3600 = 72000 seconds, the start of the war. Adding 600 gives 20:10, and Friday 20:10 is
    // 3 * 86400 + 72000 + 600 = 331800 seconds after Tuesday midnight.
    const long long t20 = 20 * kOneHour;
    // The to-do window excludes both ends: 20:00:00 and 20:20:00 give nothing, while 20:10 counts.
    // A finished task can be claimed from just after 20:00, and the end of the window does not
    // take that away, as 20:30 shows.
    const std::vector<Case> cases{
        {"Tuesday 20:10, unfinished: to do", t20 + 600, false, 30, 100, DM::kToDo},
        {"Tuesday 20:30, unfinished: nothing", t20 + 1800, false, 30, 100, DM::kNothing},
        {"Tuesday 20:00:00 exactly: not yet", t20, false, 30, 100, DM::kNothing},
        {"Tuesday 20:20:00 exactly, unfinished: neither", t20 + 1200, false, 30, 100, DM::kNothing},
        {"Tuesday 20:00:01, finished: claim", t20 + 1, true, 30, 100, DM::kClaimable},
        {"Tuesday 19:59, finished: not yet claimable", t20 - 60, true, 30, 100, DM::kNothing},
        {"Tuesday 20:30, finished: claim", t20 + 1800, true, 30, 100, DM::kClaimable},
        {"Wednesday 20:10: not its day", 86400 + t20 + 600, false, 30, 100, DM::kNothing},
        {"Friday 20:10: its second day", 3 * 86400 + t20 + 600, false, 30, 100, DM::kToDo},
        {"below the task's level", t20 + 600, false, 19, 100, DM::kNothing},
        {"the camp war not open yet (day 10, age 9)", t20 + 600, false, 30, 9, DM::kNothing},
        {"the camp war opens on its day (age 10)", t20 + 600, false, 30, 10, DM::kToDo},
    };
    for (const auto& c : cases) {
        // Level, clock and package are set anew for each case, so no case depends on the one
        // before it.
        w.level(c.level);
        w.clockAt(kTuesdayMidnight + c.at, c.age);
        auto pkg = allTaken();
        // Task 11 is the single open entry, so a mark can come from nowhere else in the list.
        open(task(pkg, 11), c.finished);
        EXPECT_EQ(tickWith(pkg), c.canUse) << c.what;
    }
}

TEST_F(TaskLists, TimedTasksIgnoreIsOpenAndTheOthersIgnoreTheirLevel) {
    using DM = DayMissionSystem;
    struct Case {
        const char* what;
        int taskId, isopen, level;
        int canUse;
    };
    // isopen 1 closes the ordinary task 3 but has no effect on task 15, which looks at the
    // player's level instead: 19 is below the table's 20, so it stays quiet.
    const std::vector<Case> cases{
        {"task 15 counts although isopen is 1", 15, 1, 30, DM::kToDo},
        {"task 15 waits for its level", 15, 0, 19, DM::kNothing},
        {"task 14 on a Tuesday: not its day", 14, 0, 30, DM::kNothing},
        {"task 3 counts below its table level", 3, 0, 1, DM::kToDo},
        {"task 3 closed to this player", 3, 1, 30, DM::kNothing},
    };
    // The clock is left at the fixture's Tuesday 20:10, which is what rules out task 14 here
    // although its level is met.
    for (const auto& c : cases) {
        w.level(c.level);
        auto pkg = allTaken();
        open(task(pkg, c.taskId), false);
        // Set after open(), which leaves this field alone. The ids not under test keep the field's
        // default of 0.
        task(pkg, c.taskId).set_isopen(c.isopen);
        EXPECT_EQ(tickWith(pkg), c.canUse) << c.what;
    }
}

TEST_F(TaskLists, APointTierIsClaimableFromItsExactScoreUntilTaken) {
    using DM = DayMissionSystem;
    // The first tier asks for 20 points, so 20 is the lowest score that reaches it and 19, tried
    // below, is one short.
    auto pkg = allTaken(20);
    pkg.set_hasgetscoregiftlist(0, false);
    EXPECT_EQ(tickWith(pkg), DM::kClaimable);
    pkg.set_totalscore(19);
    EXPECT_EQ(tickWith(pkg), DM::kNothing);
    // With 100 points all five tiers are reached, yet the flags are all true again, so a high
    // score alone raises nothing.
    pkg.set_totalscore(100);
    pkg.set_hasgetscoregiftlist(0, true);
    EXPECT_EQ(tickWith(pkg), DM::kNothing);
    // A short flag list leaves the missing tiers unclaimed.
    pkg.clear_hasgetscoregiftlist();
    EXPECT_EQ(tickWith(pkg), DM::kClaimable);
}

TEST_F(TaskLists, ThePassWaitsForTheFirstTaskDataAndThenDrivesTheMarks) {
    auto& m = DayMissionSystem::instance();
    // A pass before any task reply must leave the mark at 0 and the port's dot off.
    m.tick();
    EXPECT_EQ(m.CanUse, 0);
    EXPECT_FALSE(ports::homeEntryDot("dailyTasksDot"));

    // A claimable challenge task and a claimable achievement raise their marks.
    msg::DseChallengeTaskData challenge;
    auto* t = challenge.add_datas();
    // Completed with the reward flag unset, which is the claimable state of a challenge task.
    t->set_taskid(101);
    t->set_completed(true);
    DayMissionTiaoZhanSystem::instance().setData(challenge);
    // The achievement asks for a count of 3 in column 6, and the progress of 3 set below meets it
    // exactly.
    w.table("achievement.txt", tableRow(14, {{1, "1"}, {2, "1"}, {5, "41"}, {6, "3"}, {9, "1"}}));
    msg::DseAchievementData achievements;
    auto* a = achievements.add_categorylist();
    a->set_id(1);
    a->set_progress(3);
    // Both lists are stored directly, without a reply, so the marks checked further down have to
    // come from the pass itself.
    ChengJiuSystem::instance().setData(achievements);

    // The daily list has nothing to offer, yet the same pass refreshes the challenge and
    // achievement marks too.
    EXPECT_EQ(tickWith(allTaken()), DayMissionSystem::kNothing);
    EXPECT_TRUE(DayMissionTiaoZhanSystem::instance().CanUseFlag);
    // Category 41 is never listed, but it still raises the mark.
    EXPECT_TRUE(ChengJiuSystem::instance().CanUse);
    // The home port's daily button shows its dot for them, not the to-do mark.
    EXPECT_TRUE(ports::homeEntryDot("dailyTasksDot"));
    // The to-do mark follows the daily list, which is all taken, so it stays off while the dot is
    // on.
    EXPECT_FALSE(ports::homeEntryDot("dailyTasksNew"));
}

TEST_F(TaskLists, ClaimsSendTheirIndexAndKind) {
    auto& m = DayMissionSystem::instance();
    struct Case {
        std::function<void()> act;
        int index, type;
    };
    // The type tells the claims apart: 0 for a single task, 1 for a point tier and 2 for the
    // one-key claim, which sends index 0. Accept does not always pass its argument through: 3 goes
    // out as 3, but 16 goes out as 5.
    const std::vector<Case> cases{
        {[&] { m.DceGetTaskReward(7); }, 7, 0},
        {[&] { m.Accept(3); }, 3, 1},
        {[&] { m.Accept(16); }, 5, 1},
        {[&] { m.YiJianDceGetTaskReward({}); }, 0, 2},
    };
    for (const auto& c : cases) {
        // Emptied per case so that the exact comparison below proves one action sends one message.
        w.clearSent();
        c.act();
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGetTaskReward"});
        EXPECT_EQ(w.last<msg::DceGetTaskReward>().index(), c.index);
        EXPECT_EQ(w.last<msg::DceGetTaskReward>().type(), c.type);
        EXPECT_EQ(LoadingFrame::instance().flag(), 3);
    }
}

TEST_F(TaskLists, TheOneKeyClaimMergesThePackagesOfFinishedTasksAndReachedTiers) {
    auto& m = DayMissionSystem::instance();
    // A score of 20 reaches the first tier and no other, so package 201 is the only tier package
    // that can join the merge.
    auto pkg = allTaken(20);
    open(task(pkg, 1), true);   // package 101: item 1004 x2, gold 500
    open(task(pkg, 2), true);   // package 102: item 1004 x3
    open(task(pkg, 3), false);  // unfinished: left out
    pkg.set_hasgetscoregiftlist(0, false);  // tier 1 reached: package 201, gold 1000
    w.deliver(pkg);
    // Reads the list stored by the delivery, so it has to come after it. Id 3 is passed on
    // purpose: being asked for is not enough, the task must also be finished.
    m.SaveOneKeyGift({1, 2, 3});
    ASSERT_TRUE(m.GiftListForOneKey);
    // Entries are type, id and count, and equal type and id are added up: item 1004 gives 2 + 3 =
    // 5, and gold gives 500 + 1000 = 1500. The order of the two entries is checked as well.
    EXPECT_EQ(*m.GiftListForOneKey, (std::vector<pve::RewardEntry>{{1, 1004, 5}, {3, 0, 1500}}));

    m.ShowOneKeyGift();
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
    m.ClearOneKeyGift();
    // Forgets the window shown a moment ago, otherwise the last check would find that old call.
    w.fleet->calls.clear();
    m.ShowOneKeyGift();  // nothing to show
    EXPECT_FALSE(w.fleet->has("DropsWindow"));
}

TEST_F(TaskLists, OpeningAsksForEverythingAndTheTaskDataOpensThePanelOnce) {
    auto& m = DayMissionSystem::instance();
    // Only asks and remembers the request in Open. The panel itself appears when the task data
    // arrives.
    m.OpenPanel();
    EXPECT_TRUE(m.Open);
    // The order is part of the check, and the task data is asked for last. Its reply is the one
    // that opens the panel.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceShipList", "DceSoldierList", "DceChallengeTaskData",
                                                  "DceAchievementData", "DceTaskRewardData"}));
    EXPECT_EQ(w.last<msg::DceChallengeTaskData>().opcode(), 1);
    EXPECT_TRUE(w.last<msg::DceChallengeTaskData>().all());

    auto pkg = allTaken();
    open(task(pkg, 4), true);
    w.deliver(pkg);
    // The reply uses up the request, which is why the second delivery below cannot open the panel
    // again.
    EXPECT_FALSE(m.Open);
    ASSERT_TRUE(DayMissionPanel::isOpen());
    EXPECT_EQ(DayMissionPanel::panel()->rows.front(), 4);  // the claimable task leads
    DayMissionPanel::close();
    w.frame();
    // Without the open request the data only refreshes an open screen.
    w.deliver(pkg);
    EXPECT_FALSE(DayMissionPanel::isOpen());
}

TEST_F(TaskLists, TheGuildWarOpensOnTheNextTuesdayOrSaturdayAfterItsBeginDay) {
    // The server opened on a Wednesday (2026-12-23) and the guild war begins
    // on day 10: a Saturday, so no shift; begin day 12 is a Monday, moved by
    // one day to Tuesday (day 13).
    const long long wednesday = kTuesdayMidnight - 6 * 86400;
    struct Case {
        int beginDay;
        long long age;
        bool open;
    };
    // Age 0 is the opening Wednesday itself, so age 10 is a Saturday and age 12 a Monday. For
    // begin day 12 the war is therefore still shut at age 12 and open at 13.
    const std::vector<Case> cases{{10, 9, false}, {10, 10, true}, {12, 12, false}, {12, 13, true}};
    for (const auto& c : cases) {
        // Written straight into the file map, with the two header lines in front of the row, to
        // replace the fixture's begin day.
        w.files["config/GuildBattleBaseData.txt"] = "h\nh\n" + tableRow(14, {{1, "1"}, {3, std::to_string(c.beginDay)}});
        // Drops the rows already loaded, so that the changed file is read. Otherwise a later case
        // could still see an earlier begin day.
        library::DataTables::instance().store<GuildBattleBaseDataLib>().dataList.reset();
        // The opening time stays fixed and only the current time moves, which makes the server's
        // age exactly c.age days.
        ServerClock::instance().setServerTime(wednesday + c.age * 86400);
        ServerClock::instance().setServerOpenTime(wednesday);
        EXPECT_EQ(DayMissionSystem::instance().GuildBattleIsOpen(), c.open) << c.beginDay << " at age " << c.age;
    }
}

// ---- challenge tasks ----

msg::ChallengeTaskData challengeTask(int id, bool completed, bool taken) {
    // The id carries the group in its first digit and the step in its last: 203 is step 3 of group
    // 2, and 2103 is step 3 of another chain in the same group.
    msg::ChallengeTaskData t;
    t.set_taskid(id);
    t.set_completed(completed);
    t.set_getreward(taken);
    return t;
}

TEST_F(TaskLists, ChallengeStarsAndStarBoxes) {
    // Group 2 has two boxes, the first at 2 stars and the second at 5.
    w.table("ChallengeTaskStarReward.txt", tableRow(4, {{1, "1"}, {2, "2"}, {3, "2"}, {4, "201"}}) +
                                               tableRow(4, {{1, "2"}, {2, "2"}, {3, "5"}, {4, "201"}}));
    auto& c = DayMissionTiaoZhanSystem::instance();
    struct Case {
        const char* what;
        std::vector<msg::ChallengeTaskData> tasks;
        int boxesTaken;
        int stars;
        bool box;
    };
    // A chain is worth the steps before its current one, plus one once the current one is claimed.
    // So 203 gives 2 stars unclaimed and 3 claimed, and with 2103 still open at step 3 the sum is
    // 3 + 2 = 5.
    const std::vector<Case> cases{
        {"step 3 completed, unclaimed: 2 stars, first box", {challengeTask(203, true, false)}, 0, 2, true},
        {"step 3 claimed: 3 stars", {challengeTask(203, true, true)}, 0, 3, true},
        {"one box taken: the next needs 5", {challengeTask(203, true, true)}, 1, 3, false},
        {"two chains reach 5", {challengeTask(203, true, true), challengeTask(2103, false, false)}, 1, 5, true},
        {"step 1 open: no star", {challengeTask(201, false, false)}, 0, 0, false},
    };
    for (const auto& k : cases) {
        msg::DseChallengeTaskData pkg;
        for (const auto& t : k.tasks) *pkg.add_datas() = t;
        auto* star = pkg.add_stardatas();
        star->set_taskclass(2);
        // Boxes already taken are listed by number from 1. The next one in line decides the mark:
        // with one taken, 3 stars fall short of 5.
        for (int i = 0; i < k.boxesTaken; ++i) star->add_getreward(i + 1);
        c.setData(pkg);
        EXPECT_EQ(c.stars(2), k.stars) << k.what;
        EXPECT_EQ(c.ZYSJBoxCanUse(), k.box) << k.what;
    }
    // No star data for a group: no box.
    msg::DseChallengeTaskData none;
    *none.add_datas() = challengeTask(203, true, true);
    // The 3 stars would be enough for the first box, so the missing star entry is the only thing
    // that can hold the mark back.
    c.setData(none);
    EXPECT_FALSE(c.ZYSJBoxCanUse());
}

TEST_F(TaskLists, ChallengeTasksSplitIntoTheirGroups) {
    auto& c = DayMissionTiaoZhanSystem::instance();
    msg::DseChallengeTaskData pkg;
    // The leading digit picks the list. The four sizes checked below add up to five for six ids,
    // so a task may belong to none of these lists.
    for (int id : {101, 203, 301, 302, 405, 502}) *pkg.add_datas() = challengeTask(id, false, false);
    c.setData(pkg);
    EXPECT_EQ(c.zhgczzl_data.size(), 1u);
    EXPECT_EQ(c.zysj_data.size(), 1u);
    EXPECT_EQ(c.gjzbczj_data.size(), 2u);
    EXPECT_EQ(c.jjzx_data.size(), 1u);
    // Group 1 has no boxes: a claimable 1xx task still raises the mark.
    msg::DseChallengeTaskData one;
    *one.add_datas() = challengeTask(105, true, false);
    // Replaces the six tasks above, which leaves 105 as the only possible source of the marks.
    c.setData(one);
    EXPECT_TRUE(c.ZHGZLCanUse());
    EXPECT_TRUE(c.CanUse());
}

TEST_F(TaskLists, ChallengeRepliesKeepTheListAndShowRefusalsAndRewards) {
    // One box for group 2 at 2 stars, which is exactly what the unclaimed step 3 task below is
    // worth.
    w.table("ChallengeTaskStarReward.txt", tableRow(4, {{1, "1"}, {2, "2"}, {3, "2"}, {4, "201"}}));
    // The star box's package: gold, oil and merit.
    w.table("giftData.txt", tableRow(5, {{1, "4"}, {2, "201"}, {3, "3"}, {4, "0"}, {5, "1000"}}) +
                                tableRow(5, {{1, "5"}, {2, "201"}, {3, "14"}, {4, "0"}, {5, "50"}}) +
                                tableRow(5, {{1, "6"}, {2, "201"}, {3, "19"}, {4, "0"}, {5, "5"}}));
    w.text("panel_day_mission_wind_1", "Got ");
    auto& c = DayMissionTiaoZhanSystem::instance();
    msg::DseChallengeTaskData list;
    *list.add_datas() = challengeTask(203, true, false);
    w.deliver(list);
    ASSERT_TRUE(c.Data.has());

    msg::DseChallengeTaskData refused;
    // A nonzero ret is a refusal, and its number picks the toast text. The list that comes with
    // it, task 999, must not replace the stored 203.
    refused.set_ret(4);
    *refused.add_datas() = challengeTask(999, false, false);
    w.deliver(refused);
    EXPECT_EQ(w.toasts().back(), english("DayMissionTiaozhanPanel_wind_4"));
    EXPECT_EQ(c.Data->datas(0).taskid(), 203);

    // A claim with drops shows them and keeps the list.
    msg::DseChallengeTaskData claimed;
    // This answer carries drops but no tasks. Storing it as it stands would empty the list, hence
    // the size check after it.
    claimed.set_opcode(2);
    auto* d = claimed.mutable_droplist()->add_droplist();
    d->set_type(1);
    d->set_id(1004);
    d->set_count(1);
    w.deliver(claimed);
    EXPECT_TRUE(BagTenOpenPanel::isOpen()) << "the fleet's reward display shows the drops";
    EXPECT_EQ(c.Data->datas_size(), 1);

    // A star box: one toast per item of its package, each named (gold and oil
    // show no count, merit does).
    w.clearSent();
    // Asks for the star box: the message names group 2 and the box's threshold of 2 stars. It has
    // to precede the reply, which is answered as a box claim.
    c.Accept(5);
    EXPECT_EQ(c.accpettype, 1);
    EXPECT_EQ(w.last<msg::DceChallengeTaskData>().opcode(), 3);
    EXPECT_EQ(w.last<msg::DceChallengeTaskData>().taskclass(), 2);
    EXPECT_EQ(w.last<msg::DceChallengeTaskData>().nstar(), 2);
    // Earlier replies in this test have left toasts behind, so only those after this count are
    // compared.
    const auto before = w.toasts().size();
    // The same message is reused and still carries item 1004, yet the toasts name gold, oil and
    // merit: the text comes from the box's package 201, not from the drops.
    claimed.set_opcode(3);
    w.deliver(claimed);
    EXPECT_EQ(std::vector<std::string>(w.toasts().begin() + static_cast<std::ptrdiff_t>(before), w.toasts().end()),
              (std::vector<std::string>{"Got Gold", "Got Oil", "Got Merit x5"}));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

// ---- achievements ----

TEST_F(TaskLists, AnAchievementGroupSortsTakenLastClaimableFirstThenByRank) {
    // id, group, category, parameter, isread, rank, level
    auto row = [](int id, int group, int category, int parameter, int isread, int rank, int level) {
        // Columns that are not named, such as 3 and 4, stay empty. The arguments follow the order
        // given in the comment above.
        return tableRow(14, {{1, std::to_string(id)}, {2, std::to_string(group)}, {5, std::to_string(category)},
                             {6, std::to_string(parameter)}, {7, std::to_string(isread)}, {8, std::to_string(rank)},
                             {9, std::to_string(level)}});
    };
    // Row 3 has isread -1 and a parameter of 10, yet a progress of 1 completes it, since a
    // one-step achievement does not count up to its parameter.
    w.table("achievement.txt", row(1, 1, 1, 10, 0, 5, 1) + row(2, 1, 1, 10, 0, 4, 1) + row(3, 1, 1, 10, -1, 3, 1) +
                                   row(4, 1, 1, 10, -1, 1, 1) + row(5, 1, 1, 10, 0, 2, 50) + row(6, 1, 41, 1, 0, 0, 1) +
                                   row(7, 2, 1, 1, 0, 0, 1));
    msg::DseAchievementData pkg;
    auto add = [&](int id, int progress) {
        auto* e = pkg.add_categorylist();
        e->set_id(id);
        e->set_progress(progress);
    };
    add(1, 10);  // claimable, rank 5
    add(2, 12);  // claimable, rank 4
    add(3, 1);   // one-step, claimable, rank 3
    add(4, -1);  // taken, rank 1
    add(5, 10);  // above the player's level
    add(6, 1);   // hidden category
    add(7, 0);   // another group
    auto& a = ChengJiuSystem::instance();
    a.setData(pkg);
    // Works on the list stored just before and leaves the view that GetDataTab returns. Only ids 1
    // to 4 belong in it: 5 is above level 30, 6 is in hidden category 41 and 7 is in group 2.
    a.Sort(1);
    std::vector<int> ids;
    for (const auto& e : a.GetDataTab()) ids.push_back(e.id());
    // Ranks 3, 4 and 5 put the claimable ones in the order 3, 2, 1. Id 4 has the best rank of
    // these, 1, but goes last because it is taken.
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1, 4}));
    a.CanUseFunc();
    EXPECT_TRUE(a.CanUse);
}

TEST_F(TaskLists, AnAchievementClaimReplyShowsItsOutcome) {
    // The result field is left at its default of 0, which counts as success and gives the first
    // text. The 3 set below gives the second.
    msg::DseAchievement ok;
    w.deliver(ok);
    msg::DseAchievement refused;
    refused.set_res(3);
    w.deliver(refused);
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{english("panel_chengjiu_wind_1"), english("panel_chengjiu_wind_2")}));
}

// ---- screens ----

TEST_F(TaskLists, OperationsOnClosedTaskScreensAreHarmless) {
    // These can be reached by late replies or refreshes while no screen is up, so they must
    // neither create a panel nor send a request.
    DayMissionPanel::MissionDataChange();
    DayMissionPanel::RefreshFlag();
    ChengJiuPanel::Refresh();
    DayMissionTiaoZhanPanel::Refresh();
    DayMissionZHGZLPanel::refreshPanel();
    DayMissionZYSJPanel::Refresh();
    DayMissionGJZBPanel::Refresh();
    DayMissionJJZXPanel::Refresh();
    DayMissionAcceptPanel::close();
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    EXPECT_TRUE(w.sent().empty());
    for (bool open : {DayMissionPanel::isOpen(), ChengJiuPanel::isOpen(), DayMissionTiaoZhanPanel::isOpen(),
                      DayMissionZYSJPanel::isOpen(), DayMissionAcceptPanel::isOpen()})
        EXPECT_FALSE(open);
}

// The star box's dialog has no close of its own: a granted box (its drops) closes it, and a refusal
// (which says why) too; an answer without drops only stores the tasks and leaves it.
TEST_F(TaskLists, AStarBoxsGrantOrRefusalClosesItsDialog) {
    struct Case {
        // Two things close the dialog: a refused box claim, or a box claim with drops. The last
        // case is refused too, but its opcode 2 is not the box claim, so the dialog stays.
        int opcode, ret;
        bool drops, closes;
    } cases[] = {{3, 3, false, true}, {3, 0, true, true}, {3, 0, false, false}, {2, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opcode) + " " + std::to_string(c.ret) + (c.drops ? " drops" : ""));
        // Opens the dialog for the same index, 5, that Accept takes for the star box.
        ASSERT_TRUE(DayMissionAcceptPanel::open(5));
        msg::DseChallengeTaskData answer;
        answer.set_opcode(c.opcode);
        answer.set_ret(c.ret);
        if (c.drops) {
            auto& d = *answer.mutable_droplist()->add_droplist();
            d.set_type(1);
            d.set_id(1004);
            d.set_count(1);
        }
        w.deliver(answer);
        // Read before the cleanup close below, so it shows what the answer alone did.
        EXPECT_EQ(DayMissionAcceptPanel::isOpen(), !c.closes);
        if (c.ret == 3) {
            EXPECT_EQ(w.toasts().back(), english("DayMissionTiaozhanPanel_wind_3"));
        }
        // Two of the cases leave the dialog open. Closing it here lets the next case start from a
        // closed one, and closing twice does no harm.
        DayMissionAcceptPanel::close();
    }
}

TEST_F(TaskLists, TheTaskScreenShowsClaimOutcomesAndAsksForTheDataAgain) {
    loadShippedTexts({"panel_day_mission_wind_1", "panel_day_mission_reward_line", "panel_bag_ten_resource_3"});
    msg::DseGetTaskReward refused;
    // A refusal picks its text by the result number and stops there: no new task data is
    // requested.
    refused.set_res(2);
    w.deliver(refused);
    EXPECT_EQ(w.toasts().back(), english("panel_day_mission_wind_fail_2"));
    EXPECT_TRUE(w.sent().empty());

    msg::DseGetTaskReward ok;
    ok.set_index(1);
    ok.set_type(0);
    w.deliver(ok);  // package 101: two items
    // One toast from the refusal plus two from package 101, item 1004 and gold, makes three.
    EXPECT_EQ(w.toasts().size(), 3u);
    // Each reward reads as its name and how many, gold as any other.
    EXPECT_EQ(w.toasts().back(), "Received: Gold x500");
    // Only the granted claim asks for the list again, because the stored one still shows the task
    // as unclaimed.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceTaskRewardData"});
}

TEST_F(TaskLists, TheHomePortOpensTheTaskScreenAndItsTabsLeadToTheOtherLists) {
    ports::openHomeEntry("dailyTasks");
    // Counts this one message instead of comparing the whole list, as opening the screen sends
    // other requests too.
    EXPECT_EQ(w.sentCount("DceTaskRewardData"), 1);
    auto pkg = allTaken();
    open(task(pkg, 2), false);
    w.deliver(pkg);
    ASSERT_TRUE(DayMissionPanel::isOpen());
    // Taken tasks keep their rows: 14 of the 15 are taken here and all are still listed.
    EXPECT_EQ(DayMissionPanel::panel()->rows.size(), 15u);

    DayMissionPanel::close();
    // The other screens are opened by their own calls, with no achievement or challenge reply
    // delivered in this test, so they have to cope without one.
    ChengJiuPanel::open();
    EXPECT_TRUE(ChengJiuPanel::isOpen());
    DayMissionTiaoZhanPanel::open();
    EXPECT_TRUE(DayMissionTiaoZhanPanel::isOpen());
    DayMissionZYSJPanel::open();
    EXPECT_TRUE(DayMissionZYSJPanel::isOpen());
}

// Each card of the challenge tab opens its own group's screen under a finger.
TEST_F(TaskLists, EachChallengeGroupsCardOpensItsGroupsScreen) {
    const std::vector<std::pair<std::string, std::function<bool()>>> cards = {
        {"group_1/btn", [] { return DayMissionZHGZLPanel::isOpen(); }},
        {"group_2/btn", [] { return DayMissionZYSJPanel::isOpen(); }},
        {"group_3/btn", [] { return DayMissionGJZBPanel::isOpen(); }},
        {"group_4/btn", [] { return DayMissionJJZXPanel::isOpen(); }},
    };
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i].first);
        // A new tab is opened in each round, since the press is meant to act on a tab with no
        // group screen over it.
        auto tab = DayMissionTiaoZhanPanel::open();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(pressButton(tab->layout->findPath(cards[i].first).get()));
        // Checks all four screens each time: the pressed card's own must be open and the other
        // three closed.
        for (std::size_t j = 0; j < cards.size(); ++j) EXPECT_EQ(cards[j].second(), i == j) << "group " << j + 1;
        // Closes all four whichever was opened, otherwise the screen of this round would fail the
        // closed checks of the next.
        DayMissionZHGZLPanel::close();
        DayMissionZYSJPanel::close();
        DayMissionGJZBPanel::close();
        DayMissionJJZXPanel::close();
    }
}

}  // namespace
}  // namespace kh::test
