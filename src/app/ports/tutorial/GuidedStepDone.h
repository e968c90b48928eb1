#pragma once

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The tutorial's own event, which many features tell (so it is defined here).
// The player has done what the guided step waits for (used the control it
// points at, or its screen or reply has come): the tutorial moves on to the
// next step of the main sequence or of the active level branch.
struct GuidedStepDone {
    static constexpr const char* kName = "GuidedStepDone";
};

}  // namespace kh::ports
