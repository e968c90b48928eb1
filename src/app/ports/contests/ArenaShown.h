#pragma once

namespace kh::ports {

// The arena panel stands with its list still.
struct ArenaShown {
    static constexpr const char* kName = "ArenaShown";
};

}  // namespace kh::ports
