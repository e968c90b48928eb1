#pragma once
// The ships (their line-up, levels, gear) have changed.

namespace kh::EventDefines {

struct EVENT_MARINE_REFRESH {
    static constexpr const char* kName = "EVENT_MARINE_REFRESH";
};

}  // namespace kh::EventDefines
