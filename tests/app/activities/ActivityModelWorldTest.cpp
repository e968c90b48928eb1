// The development server's login burst carries the account's activity
// switches, the server's opening time and the activity red dots as its
// state holds them, so a test can set a schedule through /control/state.

#include <gtest/gtest.h>

#include "GameServer.h"
#include "login.pb.h"
#include "world/Rules.h"

namespace kh::test {
namespace {

namespace world = kh::devserver::world;

template <class M>
std::vector<M> burstOf(nlohmann::json& state) {
    const auto* rule = world::standardRules()->find("DceUserData");
    EXPECT_NE(rule, nullptr);
    std::vector<M> found;
    if (rule == nullptr) return found;
    msg::DceUserData q;
    world::Exchange ex(q, state, "30001", 1798502400);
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

}  // namespace
}  // namespace kh::test
