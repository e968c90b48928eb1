#pragma once

namespace kh::ports {

// The medal list's lists (ships, fleet, medals) asked for ahead of its
// screen, as the medal list itself asks for them; nothing opens.
struct MedalLists {
    static constexpr const char* kPlace = "MedalLists";
};

}  // namespace kh::ports
