#pragma once

namespace kh::ports {

// The science centre on a tab (1 is its first).
struct ScienceTab {
    static constexpr const char* kPlace = "ScienceTab";
    int tab = 1;
};

}  // namespace kh::ports
