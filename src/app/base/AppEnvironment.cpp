#include "app/base/AppEnvironment.h"

namespace kh {

void AppEnvironment::after(double delay, std::function<void()> fn) {
    if (!scheduler.schedule) return;
    auto handle = std::make_shared<IntervalScheduler::Handle>(0);
    auto unschedule = scheduler.unschedule;
    *handle = scheduler.schedule(
        [handle, unschedule, fn = std::move(fn)] {
            // The closure may go with the unschedule; keep the function.
            auto once = fn;
            if (unschedule) unschedule(*handle);
            once();
        },
        delay);
}

}  // namespace kh
