/*
 * Runs a one-shot timer that calls a give-up step unless it is stopped first; an empty `timer_`
 * means no watch is held.
 */
#include "app/fleet/GearBurst.h"

#include "platform/Log.h"

namespace kh {

void GearBurst::start(std::function<void()> onGiveUp, long long seconds) {
    // Drops the earlier timer first, so one watch is held at a time.
    stop();
    auto& timers = GameTimer::instance();
    timer_ = timers.newTimer(
        seconds,
        [this, fn = std::move(onGiveUp)](int) {
            stop();
            platform::logWarning(name_ + ": the opening reply did not come; the opening is given up");
            if (fn) fn();
        },
        1);
    timers.startTimer(timer_);
}

void GearBurst::stop() {
    if (timer_) GameTimer::instance().stopTimer(timer_);
    timer_.reset();
}

bool GearBurst::running() const { return timer_ && GameTimer::instance().isRunning(timer_); }

}  // namespace kh
