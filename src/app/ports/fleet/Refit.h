#pragma once

namespace kh::ports {

// The refit of the ship at a fleet position (the first refittable ship when
// that position holds none).
struct Refit {
    static constexpr const char* kPlace = "Refit";
    int position = 0;
};

}  // namespace kh::ports
