#pragma once
// A manual whole-second clock with the interval scheduler that GameTimer
// polls through: tick() advances the clock a second at a time and runs every
// scheduled callback once per second, as the engine's scheduler would.

#include <functional>
#include <map>

#include "app/shell/core/GameTimer.h"

namespace kh::test {

class ManualTimers {
public:
    long long now = 1'700'000'000;
    std::map<IntervalScheduler::Handle, std::function<void()>> scheduled;
    IntervalScheduler::Handle next = 1;

    IntervalScheduler scheduler() {
        return IntervalScheduler{[this](std::function<void()> fn, double) {
                                     scheduled[next] = std::move(fn);
                                     return next++;
                                 },
                                 [this](IntervalScheduler::Handle h) { scheduled.erase(h); }};
    }
    std::function<long long()> clock() {
        return [this] { return now; };
    }
    void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            ++now;
            auto copy = scheduled;
            for (auto& [h, fn] : copy) fn();
        }
    }
};

}  // namespace kh::test
