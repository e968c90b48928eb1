/*
 * Runs a registered tick or start record by name, with one template searching both record kinds.
 */
#include "TickRowRun.h"

#include "app/ports/Records.h"
#include "app/ports/TickRows.h"
#include "app/ports/TickStarts.h"

namespace kh::test {

namespace {

template <class R>
bool runRecordNamed(std::string_view name) {
    if (Module<ports::Records<R>>::find() == nullptr) return false;
    for (const auto& r : ports::records<R>().all()) {
        if (r.name != name) continue;
        // A record without a function still counts as found; only the first match is run.
        if (r.run) r.run();
        return true;
    }
    return false;
}

}  // namespace

bool runTickRow(std::string_view name) { return runRecordNamed<ports::TickRow>(name); }
bool runTickStart(std::string_view name) { return runRecordNamed<ports::TickStart>(name); }

}  // namespace kh::test
