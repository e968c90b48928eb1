#pragma once
// A watch over a burst of list requests whose last reply opens a screen.
// The opening relies on the server answering every request of the burst;
// when the opening reply has not come after `seconds`, the watch runs its
// give-up step (disarm the opening, end the wait) so no armed flag or
// loading frame is left behind, and logs it.

#include <functional>
#include <string>

#include "app/shell/core/GameTimer.h"

namespace kh {

class GearBurst {
public:
    static constexpr long long kSeconds = 10;

    explicit GearBurst(std::string name) : name_(std::move(name)) {}
    ~GearBurst() { stop(); }
    GearBurst(const GearBurst&) = delete;
    GearBurst& operator=(const GearBurst&) = delete;

    // (Re)starts the watch; onGiveUp runs once if stop() is not called in time.
    void start(std::function<void()> onGiveUp, long long seconds = kSeconds);
    // The opening reply arrived.
    void stop();
    bool running() const;

private:
    std::string name_;
    Timer timer_;
};

}  // namespace kh
