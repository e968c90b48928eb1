#pragma once
// A record's call of a module that may be absent (the main tick's rows and
// start-up calls, TickRows.h and TickStarts.h): it runs while the module
// exists and does nothing otherwise.

#include <functional>

namespace kh::ports {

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

}  // namespace kh::ports
