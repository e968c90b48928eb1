/*
 * Exercises typed event dispatch: a listener subscribes to one struct type, lives as long as the
 * returned Subscription, and runs synchronously when a value of that type is dispatched, on the
 * bus or through the free function dispatchGameEvent. Most tests let listeners append to a shared
 * vector and compare it after each dispatch, so it is the order of calls that gets checked. The
 * later tests change the listener list during a dispatch, nest one dispatch in another, and end
 * the bus while a Subscription is still held.
 */
#include "app/shell/managers/EventManager.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Log.h"

using namespace kh;

namespace {

struct Ping {
    static constexpr const char* kName = "Ping";
    int n = 0;
};
struct Pong {
    static constexpr const char* kName = "Pong";
};

struct Bus : ::testing::Test {
    ModuleSet set;
    // The module set owns the manager and this is only a reference into it, so set has to stay
    // declared above: members are initialized in declaration order.
    EventManager& bus = set.add<EventManager>();
    std::vector<std::string> calls;
    // The name is captured by value because the parameter is gone once this returns. The caller
    // must keep the result, since dropping it removes the listener at once.
    Subscription record(std::string name) {
        return bus.listen<Ping>([this, name](const Ping&) { calls.push_back(name); });
    }
};

}  // namespace

TEST_F(Bus, ListenersHearTheirOwnTypeInOrderWithItsData) {
    std::vector<int> seen;
    auto a = bus.listen<Ping>([&](const Ping& p) { seen.push_back(p.n); });
    auto b = bus.listen<Ping>([&](const Ping& p) { seen.push_back(p.n * 10); });
    auto other = bus.listen<Pong>([&](const Pong&) { seen.push_back(-1); });
    bus.dispatch(Ping{3});
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    // Reaches the same bus without being handed it. The -1 appears only now, so the Ping dispatch
    // above did not touch the Pong listener.
    dispatchGameEvent(Pong{});
    EXPECT_EQ(seen, (std::vector<int>{3, 30, -1}));
}

// Listeners with places are called by rising place whatever their
// registration order, those of one place (and the plain ones, place 0) in
// registration order; a removed one leaves the others' order as it was.
TEST_F(Bus, ListenersWithPlacesAreCalledByPlaceThenInRegistrationOrder) {
    auto at = [this](std::string name, int place) {
        return bus.listen<Ping>([this, name](const Ping&) { calls.push_back(name); }, place);
    };
    auto c = at("c30", 30);
    auto a = at("a10", 10);
    auto plain = record("plain");
    auto b = at("b10", 10);
    auto d = at("d20", 20);
    bus.dispatch(Ping{});
    // Registered as 30, 10, 0, 10, 20 and called as 0, 10, 10, 20, 30; a10 precedes b10 because it
    // was registered first.
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "a10", "b10", "d20", "c30"}));
    calls.clear();
    a.reset();
    // Registered last of all, yet it runs ahead of d20 and c30: its place decides first, and only
    // within place 10 does it queue behind b10.
    auto e = at("e10", 10);
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "b10", "e10", "d20", "c30"}));
}

TEST_F(Bus, AFailingListenerIsReportedAndTheOthersRun) {
    std::vector<std::string> errors;
    platform::ScopedLogSink sink([&](platform::LogLevel l, std::string_view t) {
        if (l == platform::LogLevel::Error) errors.emplace_back(t);
    });
    // The throwing listener is registered first, so b and c are reached only if the exception is
    // caught for that one listener and not around the whole dispatch.
    auto boom = bus.listen<Ping>([](const Ping&) { throw std::runtime_error("boom"); });
    auto b = record("b");
    auto c = record("c");
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(errors[0].find("Ping"), std::string::npos) << "the event is named";
}

TEST_F(Bus, TheLiveListDecidesWhoIsCalled) {
    // Added during its own type's dispatch: first called next time.
    Subscription late;
    auto adder = bus.listen<Ping>([&](const Ping&) {
        calls.push_back("adder");
        // Without this check the second dispatch would assign a new listener to late and thereby
        // drop the one that is due to be called.
        if (!late) late = record("late");
    });
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
    adder.reset();
    late.reset();

    // Removing oneself does not make the dispatch skip the next listener, and a
    // listener removed before its turn is not called.
    calls.clear();
    // Declared ahead of the lambdas, which hold them by reference and reset them from inside a
    // running dispatch.
    Subscription self, last;
    self = bus.listen<Ping>([&](const Ping&) {
        calls.push_back("self");
        self.reset();
    });
    auto next = bus.listen<Ping>([&](const Ping&) {
        calls.push_back("next");
        last.reset();
    });
    // Registered after next, so its turn would come once next has already removed it.
    last = record("last");
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "next"}));
    calls.clear();
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"next"}));
}

TEST_F(Bus, NestedDispatchRunsToItsEndFirst) {
    auto outer = bus.listen<Ping>([&](const Ping&) {
        calls.push_back("ping");
        // Returns only after the Pong listeners have run, which puts "pong" between the two
        // entries of this listener.
        bus.dispatch(Pong{});
        calls.push_back("ping done");
    });
    auto inner = bus.listen<Pong>([&](const Pong&) { calls.push_back("pong"); });
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"ping", "pong", "ping done"}));
}

TEST_F(Bus, ASubscriptionRemovesItsListenerWhenItGoesOrMoves) {
    {
        auto a = record("a");
        EXPECT_TRUE(bus.hasListener<Ping>());
    }
    EXPECT_FALSE(bus.hasListener<Ping>()) << "gone with its subscription";
    auto a = record("a");
    Subscription moved = std::move(a);
    EXPECT_FALSE(a);
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"})) << "a moved subscription keeps its one listener";
    moved = record("b");
    calls.clear();
    bus.dispatch(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"b"})) << "assigning a new one drops the old";
}

TEST(EventBus, DestoryEndsEveryListenerAndLaterDispatchesOnlyLog) {
    // Declared outside the block so that it is destroyed after the module set and its bus.
    Subscription outlives;
    std::vector<std::string> errors;
    {
        ModuleSet set;
        auto& bus = set.add<EventManager>();
        int calls = 0;
        outlives = bus.listen<Ping>([&](const Ping&) { ++calls; });
        platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { errors.emplace_back(t); });
        bus.destory();
        EXPECT_FALSE(outlives);
        EXPECT_FALSE(bus.listen<Ping>([](const Ping&) {})) << "no table, no listener";
        bus.dispatch(Ping{});
        EXPECT_EQ(calls, 0);
        // One line for the whole sequence: ending the bus and the refused listen add none, only
        // the dispatch does.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("stack traceback"), std::string::npos);
    }
    outlives.reset();  // the bus is gone: nothing to do
    dispatchGameEvent(Ping{});  // no bus: nothing happens
}
