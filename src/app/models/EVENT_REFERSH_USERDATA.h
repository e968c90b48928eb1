#pragma once
// The player's data (the player model every screen reads its figures from)
// has changed.

namespace kh::EventDefines {

struct EVENT_REFERSH_USERDATA {
    static constexpr const char* kName = "EVENT_REFERSH_USERDATA";
};

}  // namespace kh::EventDefines
