#pragma once

namespace kh::ports {

// The player kept the offer of a ship's last training on the ship's screen.
struct ShipTrainingKept {
    static constexpr const char* kName = "ShipTrainingKept";
};

}  // namespace kh::ports
