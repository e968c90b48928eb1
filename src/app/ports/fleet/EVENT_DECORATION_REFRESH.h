#pragma once
// The medals have changed.

namespace kh::EventDefines {

struct EVENT_DECORATION_REFRESH {
    static constexpr const char* kName = "EVENT_DECORATION_REFRESH";
};

}  // namespace kh::EventDefines
