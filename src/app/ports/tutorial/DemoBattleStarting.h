#pragma once

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The first-start demo's virtual battle is about to start (the main tick's loops start with it).
struct DemoBattleStarting {
    static constexpr const char* kName = "DemoBattleStarting";
};

}  // namespace kh::ports
