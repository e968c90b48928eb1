#pragma once
// Interval timers counted in whole seconds of the system clock. All running
// timers are served by one shared poll that the global scheduler calls once a
// second; the poll exists only while at least one timer runs. A handler runs
// under a guard that drops its error silently, and its timer keeps its schedule.
//
// The scheduler and the clock are injected, so that the shell does not depend
// on the engine: the application passes the engine's global scheduler, tests a
// manual one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

struct TimerRecord {
    long long delay = 0;
    std::function<void(int)> handler;  // called with the number of the firing
    int repeatTimes = 0;               // 0: no limit
    int times = 0;
    long long timeout = -1;            // -1: not armed
};
using Timer = std::shared_ptr<TimerRecord>;

// Calls a callback every `interval` seconds until cancelled by its handle.
struct IntervalScheduler {
    using Handle = std::uint64_t;
    std::function<Handle(std::function<void()> fn, double interval)> schedule;
    std::function<void(Handle)> unschedule;
};

// Calls fn once, delay seconds from now, on the scheduler; false (fn not
// called) when the scheduler has no schedule function.
bool scheduleOnce(const IntervalScheduler& scheduler, double delay, std::function<void()> fn);

class GameTimer : public Module<GameTimer> {
public:
    // `now` gives the system clock in whole seconds; by default the real one.
    explicit GameTimer(IntervalScheduler scheduler, std::function<long long()> now = {});
    ~GameTimer();

    Timer newTimer(long long delay, std::function<void(int)> handler, int repeatTimes = 0);
    void startTimer(const Timer& timer);
    void stopTimer(const Timer& timer);
    void resetTimer(const Timer& timer);
    bool isRunning(const Timer& timer) const;
    void setDelay(const Timer& timer, long long delay);

    // One pass of the shared poll; the scheduler calls it once a second.
    void poll();

    // A delayed call of the models (a notice after a purchase): fn runs once,
    // delay seconds from now, on the scheduler. Without a timer module or
    // without a scheduler it runs at once.
    static void after(double delay, std::function<void()> fn);
    bool isPolling() const { return pollHandle_.has_value(); }

private:
    IntervalScheduler scheduler_;
    std::function<long long()> now_;
    std::vector<Timer> running_;
    std::optional<IntervalScheduler::Handle> pollHandle_;
};

}  // namespace kh
