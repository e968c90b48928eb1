#pragma once

namespace kh::ports {

// The arena panel was closed while the tutorial ran.
struct ArenaLeft {
    static constexpr const char* kName = "ArenaLeft";
};

}  // namespace kh::ports
