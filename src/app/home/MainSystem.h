#pragma once
// The heartbeat of the running game: a per-frame step that drives the
// current scene and the shake, and a one-second tick that advances the
// client's server clock and then calls, in one fixed order, the per-second
// operations of the models, controllers and open panels.
//
// Each row of the tick runs under its own guard: a row that fails is logged
// and the later rows still run. The clock advances by the whole seconds that
// have passed on a monotonic clock since the last advance, so late ticks do
// not make it drift. `init` starts both loops once; a second call does
// nothing.
//
// Rows of modules built later call their typed ports and carry the port's
// name ("SupplySystem.Autosupply"); until their owners bind them they do
// nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class MainSystem : public Module<MainSystem> {
public:
    struct Row {
        std::string name;
        std::function<void()> call;
    };

    MainSystem();
    ~MainSystem();

    // Read and set by the player-data handler (the game starts on its first arrival).
    bool inited = false;
    int newGuildBattleTickCons = 30;
    int newGuildBattleTick = 0;
    // Values of later modules that rows change: the peak challenge's
    // countdown and the first-update marks of two events.
    int DianFengTiaoZhanSystem_countdown = 0;
    bool JZZBSystem_isfirst = false;
    bool RiraruJZZBSystem_isfirst = false;

    // Monotonic seconds (the steady clock; tests set a manual one).
    std::function<double()> clock;

    void init();
    bool started() const { return started_; }
    void step();
    void tick();
    const std::vector<Row>& rows() const { return rows_; }

private:
    void buildRows();

    std::vector<Row> rows_;
    bool started_ = false;
    double lastAdvance_ = 0;
    std::uint64_t tickHandle_ = 0, stepHandle_ = 0;
};

}  // namespace kh
