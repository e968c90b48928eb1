/*
 * Drives GameTimer by hand, with a counter as its clock and a map of callbacks as its scheduler,
 * so that no test waits for real time. Starting a timer puts one shared poll into the map; tick()
 * moves the clock and runs what is scheduled, and the poll then fires the timers that are due.
 * Stopping the last running timer takes the poll out again, which the tests see through the map
 * and the schedules counter.
 */
#include "app/shell/core/GameTimer.h"

#include <gtest/gtest.h>

#include <map>

using namespace kh;

namespace {

// A manual scheduler and clock: tick() advances one second and runs the poll.
struct Clock : ::testing::Test {
    long long now = 1000;
    std::map<IntervalScheduler::Handle, std::function<void()>> scheduled;
    IntervalScheduler::Handle next = 1;
    int schedules = 0;
    ModuleSet set;  // after the scheduler state: the timers unschedule when destroyed
    GameTimer& timers = set.add<GameTimer>(
        IntervalScheduler{[this](std::function<void()> fn, double) {
                              ++schedules;
                              scheduled[next] = std::move(fn);
                              return next++;
                          },
                          [this](IntervalScheduler::Handle h) { scheduled.erase(h); }},
        [this] { return now; });
    void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            ++now;
            // Callbacks may schedule or unschedule while they run, which would invalidate an
            // iterator into the live map, so the loop walks a copy.
            auto copy = scheduled;
            for (auto& [h, fn] : copy) fn();
        }
    }
};

}  // namespace

TEST_F(Clock, RepeatTimesStopsTheTimerAndResetStartsTheCountAgain) {
    std::vector<int> fired;
    auto t = timers.newTimer(2, [&](int n) { fired.push_back(n); }, 3);
    EXPECT_FALSE(timers.isRunning(t));
    timers.startTimer(t);
    EXPECT_TRUE(timers.isRunning(t));
    tick(10);
    // With a delay of 2 the firings come at seconds 2, 4 and 6; the remaining four seconds add
    // nothing because the limit of 3 is reached.
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(timers.isRunning(t));
    EXPECT_FALSE(timers.isPolling());
    // The count still stands at 3, so the next firing passes 4, which is already beyond the limit.
    timers.startTimer(t);  // no reset: one more firing, then it stops again
    tick(4);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 4}));
    timers.resetTimer(t);
    timers.startTimer(t);
    tick(10);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 4, 1, 2, 3}));
}

TEST_F(Clock, OnePollForAllTimersAndRestartingDoesNotDuplicate) {
    int a = 0, b = 0;
    auto ta = timers.newTimer(1, [&](int) { ++a; });
    auto tb = timers.newTimer(0, [&](int) { ++b; });
    timers.startTimer(ta);
    timers.startTimer(ta);
    timers.startTimer(tb);
    EXPECT_EQ(schedules, 1);
    tick(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);  // delay 0 fires at every poll
    timers.stopTimer(ta);
    EXPECT_TRUE(timers.isPolling());
    timers.stopTimer(tb);
    EXPECT_FALSE(timers.isPolling());
    EXPECT_TRUE(scheduled.empty());
    timers.startTimer(ta);
    // The poll was unscheduled with the last stop, so this start has to schedule it a second time.
    EXPECT_EQ(schedules, 2);
}

TEST_F(Clock, AFailingHandlerKeepsItsSchedule) {
    int calls = 0;
    auto t = timers.newTimer(5, [&](int) {
        ++calls;
        throw std::runtime_error("boom");
    });
    timers.startTimer(t);
    // The exception must not escape the poll, or tick() would throw into the test. The next firing
    // is a full delay later, at second 10, not at the following poll.
    tick(5);
    EXPECT_EQ(calls, 1);
    tick(4);
    EXPECT_EQ(calls, 1);
    tick(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(timers.isRunning(t));
}

TEST_F(Clock, HandlersMayStopOthersAndStartedOnesWaitForTheNextPoll) {
    int second = 0, third = 0;
    Timer t2 = timers.newTimer(1, [&](int) { ++second; });
    Timer t3 = timers.newTimer(0, [&](int) { ++third; });
    Timer t1 = timers.newTimer(1, [&](int) {
        timers.stopTimer(t2);
        timers.startTimer(t3);
    });
    // The start order matters: t1 and t2 are due in the same poll, and t1 must run first to be
    // able to stop t2.
    timers.startTimer(t1);
    timers.startTimer(t2);
    tick();
    EXPECT_EQ(second, 0);  // stopped before its turn
    EXPECT_EQ(third, 0);   // started during the poll
    tick();
    EXPECT_EQ(third, 1);
}

TEST_F(Clock, SetDelayOnAStoppedTimerDoesNotStartIt) {
    auto t = timers.newTimer(5, [](int) {});
    timers.setDelay(t, 1);
    EXPECT_FALSE(timers.isRunning(t));
    // The new delay counts from the current time: 1000 + 1 = 1001.
    EXPECT_EQ(t->timeout, now + 1);
}

// A delayed call waits on the scheduler and runs once; without a scheduler,
// or without a timer module at all, it runs at once.
TEST_F(Clock, ADelayedCallRunsOnceOnTheSchedulerAndAtOnceWithoutOne) {
    int runs = 0;
    GameTimer::after(0.2, [&] { ++runs; });
    EXPECT_EQ(runs, 0) << "it waits for the scheduler";
    EXPECT_EQ(scheduled.size(), 1u);
    // One tick is enough for the 0.2 second call, as the fake scheduler runs it whatever its
    // interval.
    tick();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(scheduled.empty()) << "a delayed call is unscheduled once it ran";
    tick(3);
    EXPECT_EQ(runs, 1);
}

// A plain TEST without the Clock fixture, so that no GameTimer exists for the first call.
TEST(GameTimerAfter, WithoutASchedulerOrATimerTheCallRunsAtOnce) {
    int runs = 0;
    GameTimer::after(0.2, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "no timer module";
    ModuleSet set;
    set.add<GameTimer>(IntervalScheduler{});
    GameTimer::after(0.2, [&] { ++runs; });
    EXPECT_EQ(runs, 2) << "a timer without a scheduler";
}
