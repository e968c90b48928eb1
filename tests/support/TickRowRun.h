#pragma once
// Runs one row of the main tick (or one start-up call) by its name, as the tick runs it: through
// the row a feature registered in its adder. False when no row has the name
// (the feature is absent or registers none).

#include <string_view>

#include "app/ports/TickRows.h"

namespace kh::test {

template <class R>
bool runRecordNamed(std::string_view name) {
    if (Module<ports::Records<R>>::find() == nullptr) return false;
    for (const auto& r : ports::records<R>().all()) {
        if (r.name != name) continue;
        if (r.run) r.run();
        return true;
    }
    return false;
}

inline bool runTickRow(std::string_view name) { return runRecordNamed<ports::TickRow>(name); }
// The same for a call of the game's start.
inline bool runTickStart(std::string_view name) { return runRecordNamed<ports::TickStart>(name); }

}  // namespace kh::test
