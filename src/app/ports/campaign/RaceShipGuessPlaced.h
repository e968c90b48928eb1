#pragma once

namespace kh::ports {

// A guess on the race-ship fleets was placed.
struct RaceShipGuessPlaced {
    static constexpr const char* kName = "RaceShipGuessPlaced";
};

}  // namespace kh::ports
