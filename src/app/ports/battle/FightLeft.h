#pragma once

namespace kh::ports {

// A battle is being left (its scene switches back): the stars its stage's
// fight won are no longer the latest.
struct FightLeft {
    static constexpr const char* kName = "FightLeft";
};

}  // namespace kh::ports
