#pragma once
// The clock of the loading screen: one progress value, raised by 60 once a
// second while the screen is in its loading (1) or updating (2) phase, and a
// redraw request to the screen every second whatever its phase. The progress
// is timed, not measured. The screen creates the clock when it is built and
// stops it when it hands over to the login.

#include <cstdint>
#include <functional>

#include "platform/ModuleSet.h"

namespace kh {

class LoadingSystem : public Module<LoadingSystem> {
public:
    // What the clock asks of the loading screen.
    struct Screen {
        std::function<int()> getLoadingFlag;
        std::function<void()> update;
    };

    ~LoadingSystem();
    // Starts the one-second ticker (the value is not reset).
    void init(Screen screen);
    // One tick.
    void update();
    double getExpValue() const { return value_; }
    // The loading screen's phase and the value its bar was last moved to;
    // they outlive the screen (a second loading screen of the run goes on
    // from where the first one ended).
    int loadingFlag = 2;
    double loadingExp = 0;
    void setExpValue(double v) { value_ = v; }
    // Stops the ticker.
    void unscheduler();
    bool running() const { return ticker_ != 0; }

private:
    Screen screen_;
    double value_ = 0;
    std::uint64_t ticker_ = 0;
};

}  // namespace kh
