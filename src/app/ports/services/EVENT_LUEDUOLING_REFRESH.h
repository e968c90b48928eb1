#pragma once
// The plunder orders in the bag have changed.

namespace kh::EventDefines {

struct EVENT_LUEDUOLING_REFRESH {
    static constexpr const char* kName = "EVENT_LUEDUOLING_REFRESH";
};

}  // namespace kh::EventDefines
