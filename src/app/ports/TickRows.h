#pragma once
// The main tick's records. Each feature adds, in its adder, the rows it runs
// once a second and the calls it needs when the running game starts
// (TickStarts.h); the tick (MainSystem) runs them by rising order and names
// none of them. A row's run that calls a module while it exists is written
// with `whileLive` (WhileLive.h).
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

void addTickRows(std::initializer_list<TickRow> rows);

}  // namespace kh::ports
