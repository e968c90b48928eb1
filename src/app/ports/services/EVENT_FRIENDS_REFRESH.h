#pragma once
// The friends list has changed.

namespace kh::EventDefines {

struct EVENT_FRIENDS_REFRESH {
    static constexpr const char* kName = "EVENT_FRIENDS_REFRESH";
};

}  // namespace kh::EventDefines
