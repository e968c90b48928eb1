#pragma once
// Test fakes for typed ports: an owner that answers every call with one
// value, whatever the port's return type (a flag, a number, an enum; a port
// that answers nothing just takes the call).

#include "platform/Port.h"

namespace kh::test {

template <class R, class... A>
void answer(Port<R(A...)>& port, long long value) {
    port.bind([value](const A&...) -> R { return static_cast<R>(value); });
}

}  // namespace kh::test
