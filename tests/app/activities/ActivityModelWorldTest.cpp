// The development server's login burst carries the account's activity
// switches, the server's opening time and the activity red dots as its
// state holds them, so a test can set a schedule through /control/state.

#include <gtest/gtest.h>

#include <set>

#include "GameServer.h"
#include "login.pb.h"
#include "world/Rules.h"

namespace kh::test {
namespace {

namespace world = kh::devserver::world;

template <class M>
std::vector<M> burstOf(nlohmann::json& state, long long now = 1798502400, int zone = 0) {
    const auto* rule = world::standardRules()->find("DceUserData");
    EXPECT_NE(rule, nullptr);
    std::vector<M> found;
    if (rule == nullptr) return found;
    msg::DceUserData q;
    world::Exchange ex(q, state, "30001", now, zone);
    (*rule)(ex);
    EXPECT_TRUE(ex.errors().empty());
    for (auto& o : ex.out())
        if (const auto* m = dynamic_cast<const M*>(o.message.get())) found.push_back(*m);
    return found;
}

TEST(ActivityModelWorld, TheStartingStateOpensTheFirstRechargeAndTheRechargeExchange) {
    nlohmann::json state = devserver::standardWorld()["state"];
    const auto lists = burstOf<msg::DseFuncSwich>(state);
    ASSERT_EQ(lists.size(), 1u);
    // The two activities lead the list; the limited-time events' switches follow them.
    ASSERT_GE(lists[0].index_size(), 2);
    EXPECT_EQ(lists[0].index(0), 41);
    EXPECT_EQ(lists[0].index(1), 53);
    EXPECT_EQ(lists[0].para(1), "0|10");
    const auto open = burstOf<msg::DseStartServerActivity>(state);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].startserveractivity(0).starttime(), 1690000000);
    ASSERT_EQ(burstOf<msg::DseUserData>(state).size(), 1u) << "the player's own record still comes";
}

TEST(ActivityModelWorld, TheBurstFollowsTheScheduleInTheState) {
    nlohmann::json state = devserver::standardWorld()["state"];
    state["switches"] = {
        {"serverOpen", 1798000000},
        {"rows", {{{"id", 90}, {"start", 1798400000}, {"end", 1798600000}}, {{"id", 12}, {"enable", false}}}},
        {"grouped", {{{"id", 75}, {"group", 75}, {"enable", true}, {"start_time", 0}, {"end_time", 1799000000}}}},
        {"functips", {{"luckywheel", true}}},
    };
    const auto lists = burstOf<msg::DseFuncSwich>(state);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].index_size(), 2);
    EXPECT_EQ(lists[0].index(0), 90);
    EXPECT_EQ(lists[0].start_time(0), 1798400000);
    EXPECT_EQ(lists[0].end_time(0), 1798600000);
    EXPECT_EQ(lists[0].day(0), "-1");
    EXPECT_FALSE(lists[0].enable(1));
    EXPECT_EQ(burstOf<msg::DseStartServerActivity>(state)[0].startserveractivity(0).starttime(), 1798000000);
    const auto grouped = burstOf<msg::DseFuncSwitchNew>(state);
    ASSERT_EQ(grouped.size(), 1u);
    EXPECT_EQ(grouped[0].funcswitchnew(0).id(), 75);
    EXPECT_EQ(grouped[0].funcswitchnew(0).end_time(), 1799000000);
    const auto tips = burstOf<msg::DseActiveTips>(state);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_TRUE(tips[0].functips().luckywheel());
    EXPECT_TRUE(tips[0].activity()) << "the home port's own dots stay";
}

// A row that starts some time before the login: its start moves with the
// clock, so a window counted from it is open whenever the world runs.
TEST(ActivityModelWorld, ARowStartedBeforeTheLoginStartsThatLongBeforeTheBurst) {
    nlohmann::json state = devserver::standardWorld()["state"];
    state["switches"]["rows"] = {{{"id", 75}, {"startBefore", 86400}, {"para", "720|0|0"}}, {{"id", 90}, {"start", 1798400000}}};
    const auto lists = burstOf<msg::DseFuncSwich>(state);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].index_size(), 2);
    EXPECT_EQ(lists[0].start_time(0), 1798502400 - 86400) << "a day before the burst's clock";
    EXPECT_EQ(lists[0].start_time(1), 1798400000) << "a fixed start stays";
}

// The standard world's schedule is one a player would see on a live server:
// about a dozen events, each begun by the login and ending a few days after
// it, beside the game's own systems (the first recharge, the recharge
// exchange, the guild war), which stay on; every other event is closed.
TEST(ActivityModelWorld, TheStandardScheduleOpensADozenEventsEndingWithinAWeek) {
    constexpr long long kAlways = 2147483647;
    const std::set<int> systems = {36, 41, 53};
    for (const long long now : {1798502400LL, 1798502400LL + 20 * 3600, 1801474200LL}) {
        SCOPED_TRACE(now);
        nlohmann::json state = devserver::standardWorld()["state"];
        const auto lists = burstOf<msg::DseFuncSwich>(state, now, 8);
        ASSERT_EQ(lists.size(), 1u);
        const auto& list = lists[0];
        int events = 0;
        for (int i = 0; i < list.index_size(); ++i) {
            SCOPED_TRACE(list.index(i));
            if (systems.contains(list.index(i))) {
                EXPECT_EQ(list.end_time(i), kAlways);
                continue;
            }
            ++events;
            EXPECT_TRUE(list.enable(i));
            EXPECT_LE(list.start_time(i), now) << "begun by the login";
            EXPECT_GT(list.start_time(i), 0) << "a start a player can read as a date";
            EXPECT_GT(list.end_time(i), now) << "still open";
            EXPECT_LE(list.end_time(i), now + 7 * 86400) << "ending within the week";
        }
        EXPECT_GE(events, 10);
        EXPECT_LE(events, 14);
    }
}

// A row may follow the server's clock: days before and after the server's
// midnight (in the world's zone) of the login's day; a start of its own wins.
TEST(ActivityModelWorld, ARowsDaysCountFromTheServersMidnightOfTheLogin) {
    nlohmann::json state = devserver::standardWorld()["state"];
    state["switches"]["rows"] = {{{"id", 90}, {"startDays", 2}, {"endDays", 3}},
                                 {{"id", 91}, {"start", 1798400000}, {"startDays", 2}, {"endDays", 1}}};
    // 30 December 2026, 01:30 in a zone 8 hours east (its midnight, 16:00 UTC the day before).
    const long long midnight = 1798560000;
    const auto lists = burstOf<msg::DseFuncSwich>(state, midnight + 5400, 8);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].index_size(), 2);
    EXPECT_EQ(lists[0].start_time(0), midnight - 2 * 86400);
    EXPECT_EQ(lists[0].end_time(0), midnight + 3 * 86400);
    EXPECT_EQ(lists[0].start_time(1), 1798400000) << "a fixed start stays";
    EXPECT_EQ(lists[0].end_time(1), midnight + 86400);
}

// The events off the schedule wait in the state, parameters and all; a world
// with every activity open (the explorer's) sends them after the scheduled ones.
TEST(ActivityModelWorld, EveryActivityOpensTheClosedEventsToo) {
    nlohmann::json state = devserver::standardWorld()["state"];
    const auto scheduled = burstOf<msg::DseFuncSwich>(state)[0];
    const auto& closed = state["switches"]["closed"];
    ASSERT_GT(closed.size(), 40u);
    std::set<int> sent(scheduled.index().begin(), scheduled.index().end());
    for (const auto& row : closed) EXPECT_FALSE(sent.contains(row["id"].get<int>())) << row["id"];
    state["switches"]["everyActivity"] = true;
    const auto every = burstOf<msg::DseFuncSwich>(state)[0];
    ASSERT_EQ(every.index_size(), scheduled.index_size() + static_cast<int>(closed.size()));
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const int at = scheduled.index_size() + static_cast<int>(i);
        EXPECT_EQ(every.index(at), closed[i]["id"].get<int>());
        EXPECT_EQ(every.para(at), closed[i].value("para", ""));
    }
}

}  // namespace
}  // namespace kh::test
