#pragma once
// The heartbeat of the running game: a per-frame step that drives the
// current scene and the shake, and a one-second tick that advances the
// client's server clock and then calls, in one fixed order, the per-second
// operations of the models, controllers and open panels.
//
// The rows and the start-up calls are records (app/ports/TickRows.h): the
// tick's own rows are added here, every other row by the feature that owns
// it, in its adder. Rows run by rising order, each under its own guard: a
// row that fails is logged with its name and the later rows still run; a
// row with a period runs on every period-th tick. The clock advances by the
// whole seconds that have passed on a monotonic clock since the last
// advance, so late ticks do not make it drift. `init` starts both loops
// once; a second call does nothing.

#include <functional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class MainSystem : public Module<MainSystem> {
public:
    MainSystem();
    ~MainSystem();

    // Read and set by the player-data handler (the game starts on its first arrival).
    bool inited = false;

    // Monotonic seconds (the steady clock; tests set a manual one).
    std::function<double()> clock;

    void init();
    bool started() const { return started_; }
    void step();
    void tick();

private:
    void addOwnRows();

    bool started_ = false;
    long long ticks_ = 0;
    double lastAdvance_ = 0;
    std::uint64_t tickHandle_ = 0, stepHandle_ = 0;
};

}  // namespace kh
