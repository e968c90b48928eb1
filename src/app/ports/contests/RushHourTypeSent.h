#pragma once

namespace kh::ports {

// A rush-hour ladder request went out naming a ladder type (kept even when
// the fight guard then refuses it).
struct RushHourTypeSent {
    static constexpr const char* kName = "RushHourTypeSent";
    int type = 0;
};

}  // namespace kh::ports
