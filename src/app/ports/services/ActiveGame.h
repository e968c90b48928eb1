#pragma once

namespace kh::ports {

// The combat-mode hub on the list of a mode (by its adviser index), and then the mode.
struct ActiveGame {
    static constexpr const char* kPlace = "ActiveGame";
    int index = 0;
};

}  // namespace kh::ports
