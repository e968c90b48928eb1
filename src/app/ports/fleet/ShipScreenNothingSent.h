#pragma once

namespace kh::ports {

// The ship's screen's red button had nothing to send (the part in focus at
// its upgrade limit, a ship without a normal skill); the player read why.
struct ShipScreenNothingSent {
    static constexpr const char* kName = "ShipScreenNothingSent";
};

}  // namespace kh::ports
