#pragma once
// The parts have changed.

namespace kh::EventDefines {

struct EVENT_REFRESH_PART_REFRESH {
    static constexpr const char* kName = "EVENT_REFRESH_PART_REFRESH";
};

}  // namespace kh::EventDefines
