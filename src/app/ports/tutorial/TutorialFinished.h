#pragma once

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The guided tutorial has reached its closing dialogue.
struct TutorialFinished {
    static constexpr const char* kName = "TutorialFinished";
};

}  // namespace kh::ports
