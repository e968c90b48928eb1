#pragma once

namespace kh::ports {

// The stage a fight-again of a main-campaign battle is first set to (the
// first-start demo's), or 0 for the stage fought.
struct FightAgainStage {
    static constexpr const char* kPlace = "FightAgainStage";
    int stage = 0;
};

}  // namespace kh::ports
