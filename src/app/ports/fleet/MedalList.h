#pragma once

namespace kh::ports {

// The medal list on its initial tab (1 the first).
struct MedalList {
    static constexpr const char* kPlace = "MedalList";
    int tab = 1;
};

}  // namespace kh::ports
