#pragma once
// The bag's items (the models every screen counts from) have changed.

namespace kh::EventDefines {

struct EVENT_REFRESH_ITEM {
    static constexpr const char* kName = "EVENT_REFRESH_ITEM";
};

}  // namespace kh::EventDefines
