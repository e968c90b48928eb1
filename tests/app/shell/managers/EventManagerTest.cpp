#include "app/shell/managers/EventManager.h"

#include <gtest/gtest.h>

#include <set>

#include "app/shell/events/EventDefines.h"
#include "platform/Log.h"

using namespace kh;

namespace {

struct Bus : ::testing::Test {
    ModuleSet set;
    EventManager& bus = set.add<EventManager>();
    std::vector<std::string> calls;
    Listener record(std::string name) {
        return makeListener([this, name](const EventData&) { calls.push_back(name); });
    }
};

}  // namespace

TEST_F(Bus, SameListenerTwiceStandsOnce) {
    auto a = record("a");
    bus.addEventListener(EventDefines::GAME_START, a);
    bus.addEventListener(EventDefines::GAME_START, a);
    bus.addEventListener(EventDefines::GAME_START, record("a"));  // another object: another listener
    bus.dispatchGameEvent(EventDefines::GAME_START);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(Bus, AFailingListenerIsReportedAndTheOthersRun) {
    std::vector<std::string> errors;
    platform::ScopedLogSink sink([&](platform::LogLevel l, std::string_view t) {
        if (l == platform::LogLevel::Error) errors.emplace_back(t);
    });
    bus.addEventListener("T", makeListener([](const EventData&) { throw std::runtime_error("boom"); }));
    bus.addEventListener("T", record("b"));
    bus.addEventListener("T", record("c"));
    bus.dispatchGameEvent("T");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(Bus, TablePrinterRunsOncePerListenerOnlyWithData) {
    int printed = 0;
    bus.setTablePrinter([&](const EventData&) {
        ++printed;
        return std::string();
    });
    bus.dispatchGameEvent("T", 5);
    EXPECT_EQ(printed, 0);
    for (auto n : {"a", "b", "c"}) bus.addEventListener("T", record(n));
    bus.dispatchGameEvent("T", 5);
    EXPECT_EQ(printed, 3);
    bus.dispatchGameEvent("T");
    EXPECT_EQ(printed, 3);
}

TEST_F(Bus, TheLiveListDecidesWhoIsCalled) {
    // Added during its own type's dispatch: first called next time.
    auto late = record("late");
    bus.addEventListener("T", makeListener([&](const EventData&) {
                             calls.push_back("adder");
                             bus.addEventListener("T", late);
                         }));
    bus.dispatchGameEvent("T");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    bus.dispatchGameEvent("T");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));

    // Removing oneself does not make the dispatch skip the next listener, and a
    // listener removed before its turn is not called.
    calls.clear();
    bus.removeEventListenerList("T");
    Listener self;
    self = makeListener([&](const EventData&) {
        calls.push_back("self");
        bus.removeEventListener("U", self);
    });
    auto last = record("last");
    bus.addEventListener("U", self);
    bus.addEventListener("U", makeListener([&](const EventData&) {
                             calls.push_back("next");
                             bus.removeEventListener("U", last);
                         }));
    bus.addEventListener("U", last);
    bus.dispatchGameEvent("U");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "next"}));
}

TEST_F(Bus, NestedDispatchRunsToItsEndFirst) {
    bus.addEventListener(EventDefines::EVENT_MAIL_FALG, makeListener([&](const EventData&) {
                             calls.push_back("mail");
                             bus.dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG);
                             calls.push_back("mail done");
                         }));
    bus.addEventListener(EventDefines::EVENT_MAIN_UI_FALG, record("ui"));
    bus.dispatchGameEvent(EventDefines::EVENT_MAIL_FALG);
    EXPECT_EQ(calls, (std::vector<std::string>{"mail", "ui", "mail done"}));
}

TEST_F(Bus, RemovalAndDestory) {
    auto a = record("a");
    bus.addEventListener("T", a);
    bus.addEventListener("T", record("b"));
    bus.removeEventListener("T", a);
    EXPECT_TRUE(bus.hasEventListener("T"));
    bus.removeEventListenerList("T");
    EXPECT_FALSE(bus.hasEventListener("T"));
    bus.removeEventListener("none", a);  // no list: nothing happens
    bus.addEventListener("V", a);
    bus.removeEventListener("V", a);
    EXPECT_FALSE(bus.hasEventListener("V"));

    std::vector<std::string> errors;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { errors.emplace_back(t); });
    bus.addEventListener("W", a);
    bus.destory();
    bus.dispatchGameEvent("W");
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stack traceback"), std::string::npos);
}

TEST(EventDefines, KeysAreDistinctAndNotTheShieldLiteral) {
    std::set<std::string_view> keys(std::begin(EventDefines::kAll), std::end(EventDefines::kAll));
    EXPECT_EQ(keys.size(), std::size(EventDefines::kAll));
    EXPECT_EQ(keys.count(EventDefines::SHIELD_DATA_LITERAL), 0u);
}
