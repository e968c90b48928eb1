/*
 * Keeps at most one ModuleSet alive at a time and destroys its modules last added first.
 */
#include "platform/ModuleSet.h"

#include <cstdlib>
#include <cstdio>

namespace kh {

namespace {
ModuleSet* g_current = nullptr;
}

ModuleSet::ModuleSet() {
    if (g_current != nullptr) {
        // Two live sets would make every instance() ambiguous.
        std::fprintf(stderr, "ModuleSet: a second module set was created while one is alive\n");
        std::abort();
    }
    g_current = this;
}

ModuleSet::~ModuleSet() {
    while (!entries_.empty()) {
        // Taken off the list before it runs, so a module's destructor finds entries_ already
        // without it.
        auto destroy = std::move(entries_.back().destroy);
        entries_.pop_back();
        destroy();
    }
    // Cleared last, so module destructors can still reach current().
    g_current = nullptr;
}

ModuleSet* ModuleSet::current() { return g_current; }

}  // namespace kh
