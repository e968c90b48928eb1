#pragma once
// Runs one row of the main tick (or one start-up call) by its name, as the tick runs it: through
// the row a feature registered in its adder. False when no row has the name
// (the feature is absent or registers none).

#include <string_view>

namespace kh::test {

bool runTickRow(std::string_view name);
// The same for a call of the game's start.
bool runTickStart(std::string_view name);

}  // namespace kh::test
