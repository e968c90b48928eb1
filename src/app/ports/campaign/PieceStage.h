#pragma once

namespace kh::ports {

// The campaign map on the stage a blueprint source chose: its area shown
// (the elite stage's: that of the normal stage it needs), then its stage
// screen with the pointer over the stage's fight (an elite stage: over its
// campaign's icon).
struct PieceStage {
    static constexpr const char* kPlace = "PieceStage";
    int stageId = 0;
    bool elite = false;
    int area = 0;
};

}  // namespace kh::ports
