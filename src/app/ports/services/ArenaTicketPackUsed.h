#pragma once

namespace kh::ports {

// An arena ticket pack was used: its tickets are in the bag (the arena's
// sweep result shows the count anew).
struct ArenaTicketPackUsed {
    static constexpr const char* kName = "ArenaTicketPackUsed";
};

}  // namespace kh::ports
