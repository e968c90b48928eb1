#pragma once

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The first-start demo is entering its first stage, of this campaign.
struct DemoStageEntering {
    static constexpr const char* kName = "DemoStageEntering";
    int campaign = 0;
};

}  // namespace kh::ports
