#pragma once
// The precision equipment (alloys) has changed.

namespace kh::EventDefines {

struct EVENT_REFRESH_ALLOY {
    static constexpr const char* kName = "EVENT_REFRESH_ALLOY";
};

}  // namespace kh::EventDefines
