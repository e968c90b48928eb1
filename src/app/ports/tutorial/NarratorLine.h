#pragma once

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// A narrator's line of the demo's battle (1 to 3).
struct NarratorLine {
    static constexpr const char* kPlace = "NarratorLine";
    int line = 1;
};

}  // namespace kh::ports
