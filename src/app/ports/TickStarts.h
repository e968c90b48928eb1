#pragma once
// The calls the main tick (MainSystem) makes when the running game starts,
// records that each feature adds in its adder beside its rows (TickRows.h:
// the order numbers share the rows' scale), named by none of them.

#include <functional>
#include <initializer_list>
#include <string>

namespace kh::ports {

// A call of the game's start (the tick's `init`), after the presentation
// kit's own and before the red-dot flags'.
struct TickStart {
    int order = 0;
    std::string name;
    std::function<void()> run;
};

void addTickStarts(std::initializer_list<TickStart> starts);

}  // namespace kh::ports
