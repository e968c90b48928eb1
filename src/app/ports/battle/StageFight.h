/*
 * Describes one campaign fight to ask for, a plain stage unless set.
 */
#pragma once

#include <optional>

#include "app/ports/battle/FirstClear.h"
#include "app/ports/battle/StageFightKind.h"

namespace kh::ports {

struct StageFight {
    static constexpr const char* kPlace = "StageFight";
    StageFightKind kind = StageFightKind::Stage;
    int stage = 0;
    int sweepType = 0;
    // None is distinct from a first clear of zeros.
    std::optional<FirstClear> firstClear = std::nullopt;
};

}  // namespace kh::ports
