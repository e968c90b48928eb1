#pragma once
// The main tick's records. Each feature adds, in its adder, the rows it runs
// once a second and the calls it needs when the running game starts; the
// tick (MainSystem) runs them by rising order and names none of them.
//
// The order numbers keep one order across features: the tick's own rows and
// every feature's rows share one scale, in steps of 10 (10 the server clock,
// 20 the screen refresh, 90 the loading frame's schedule, 100 the oil check;
// the features' rows fill the numbers between and after). A feature writes
// its numbers once, in its one list of rows.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>


namespace kh::ports {

// A row of the one-second tick. A row that throws is logged with its name and
// the later rows still run.
struct TickRow {
    int order = 0;
    std::string name;
    // Runs on every `period`-th tick since the tick module was made (1: every tick).
    int period = 1;
    std::function<void()> run;
};

// A call of the game's start (the tick's `init`), after the presentation
// kit's own and before the red-dot flags'.
struct TickStart {
    int order = 0;
    std::string name;
    std::function<void()> run;
};

// A row or a start-up call that calls module M while it exists: a member
// (`whileLive(&M::tick)`) or a function of it (`whileLive<M>([](M& m) {...})`).
template <class M>
std::function<void()> whileLive(void (M::*fn)()) {
    return [fn] {
        if (auto* m = M::find()) (m->*fn)();
    };
}
template <class M>
std::function<void()> whileLive(void (M::*fn)() const) {
    return [fn] {
        if (const auto* m = M::find()) (m->*fn)();
    };
}
template <class M, class F>
std::function<void()> whileLive(F fn) {
    return [fn] {
        if (auto* m = M::find()) fn(*m);
    };
}

void addTickRows(std::initializer_list<TickRow> rows);
void addTickStarts(std::initializer_list<TickStart> starts);

}  // namespace kh::ports
