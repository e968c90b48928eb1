#pragma once

namespace kh::ports {

// The ship detail panel of a ship id (the rating prompt's blueprint card).
struct ShipDetail {
    static constexpr const char* kPlace = "ShipDetail";
    int shipId = 0;
};

}  // namespace kh::ports
