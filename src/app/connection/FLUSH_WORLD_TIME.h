#pragma once
// The heartbeat beats at once, not at its next interval.

namespace kh::EventDefines {

struct FLUSH_WORLD_TIME {
    static constexpr const char* kName = "FLUSH_WORLD_TIME";
};

}  // namespace kh::EventDefines
