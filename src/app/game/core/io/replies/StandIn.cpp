/*
 * Searches the noted calls linearly, matching on exact text or name.
 */
#include "app/game/core/io/replies/StandIn.h"

namespace kh {

int StandInCalls::count(std::string_view call) const {
    int n = 0;
    // The '(' check stops "A.init" counting "A.initAll(1)"; the size test keeps the index inside
    // c.
    for (const auto& c : calls_)
        if (c == call || (c.size() > call.size() && c.compare(0, call.size(), call) == 0 && c[call.size()] == '('))
            ++n;
    return n;
}

}  // namespace kh
