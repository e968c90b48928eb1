/*
 * Keeps the running timers in one list and fires those whose deadline has passed from a single
 * poll. A timer made by newTimer does nothing until startTimer gives it a deadline and lists it;
 * the first one listed also schedules the poll, and stopTimer cancels the poll when the list
 * empties. Delayed one-shot calls bypass the list and go straight to the scheduler.
 */
#include "app/shell/core/GameTimer.h"

#include <algorithm>
#include <ctime>

#include "platform/Log.h"

namespace kh {

bool scheduleOnce(const IntervalScheduler& scheduler, double delay, std::function<void()> fn) {
    if (!scheduler.schedule) return false;
    // The closure is built before schedule returns its handle, so both share this slot, which is
    // filled afterwards.
    auto handle = std::make_shared<IntervalScheduler::Handle>(0);
    auto unschedule = scheduler.unschedule;
    *handle = scheduler.schedule(
        [handle, unschedule, fn = std::move(fn)] {
            // The closure may go with the unschedule; keep the function.
            auto once = fn;
            // Cancelling comes before the call, so an fn that throws cannot leave the entry
            // repeating.
            if (unschedule) unschedule(*handle);
            once();
        },
        delay);
    return true;
}

void GameTimer::after(double delay, std::function<void()> fn) {
    auto* timers = find();
    if (timers == nullptr || !timers->scheduler_.schedule) {
        // Here fn runs before after() returns, so callers must be ready for it on their own stack.
        if (fn) fn();
        return;
    }
    scheduleOnce(timers->scheduler_, delay, std::move(fn));
}

GameTimer::GameTimer(IntervalScheduler scheduler, std::function<long long()> now)
    : scheduler_(std::move(scheduler)), now_(std::move(now)) {
    if (!now_) now_ = [] { return static_cast<long long>(std::time(nullptr)); };
}

GameTimer::~GameTimer() {
    // The scheduled closure holds this and must not outlive the object.
    if (pollHandle_ && scheduler_.unschedule) scheduler_.unschedule(*pollHandle_);
}

Timer GameTimer::newTimer(long long delay, std::function<void(int)> handler, int repeatTimes) {
    auto t = std::make_shared<TimerRecord>();
    t->delay = delay;
    t->handler = std::move(handler);
    t->repeatTimes = repeatTimes;
    return t;
}

void GameTimer::startTimer(const Timer& timer) {
    if (!timer) return;
    // Starting a running timer again only moves its deadline; the firing count stays.
    timer->timeout = now_() + timer->delay;
    if (!isRunning(timer)) running_.push_back(timer);
    if (!pollHandle_ && scheduler_.schedule) {
        pollHandle_ = scheduler_.schedule([this] { poll(); }, 1.0);
        platform::logInfo("GameTimer start running");
    }
}

void GameTimer::stopTimer(const Timer& timer) {
    auto it = std::find(running_.begin(), running_.end(), timer);
    if (it == running_.end()) return;
    running_.erase(it);
    if (running_.empty() && pollHandle_) {
        if (scheduler_.unschedule) scheduler_.unschedule(*pollHandle_);
        pollHandle_.reset();
        platform::logInfo("GameTimer stop");
    }
}

void GameTimer::resetTimer(const Timer& timer) {
    if (!timer) return;
    stopTimer(timer);
    // Only a reset clears the count: a timer limited to 3 firings and stopped after 2 has one left
    // when restarted.
    timer->times = 0;
    timer->timeout = -1;
}

bool GameTimer::isRunning(const Timer& timer) const {
    return std::find(running_.begin(), running_.end(), timer) != running_.end();
}

void GameTimer::setDelay(const Timer& timer, long long delay) {
    if (!timer) return;
    timer->delay = delay;
    timer->timeout = now_() + delay;
}

void GameTimer::poll() {
    const long long now = now_();
    // Timers started by a handler during this poll wait for the next one.
    const std::vector<Timer> due = running_;
    std::vector<Timer> finished;
    for (const auto& t : due) {
        if (!isRunning(t) || t->timeout > now) continue;  // stopped by an earlier handler
        ++t->times;
        try {
            if (t->handler) t->handler(t->times);
        } catch (...) {
            // Dropped on purpose: the timer keeps its schedule.
        }
        // Counted from this poll, so missed time is not made up: with delay 5 and a deadline of
        // 105, a poll at 107 fires once and sets 112.
        t->timeout = now + t->delay;
        // The count is read after the handler, so a handler that resets and restarts its own timer
        // keeps it running.
        if (t->repeatTimes > 0 && t->times >= t->repeatTimes) finished.push_back(t);
    }
    for (const auto& t : finished) stopTimer(t);
}

}  // namespace kh
