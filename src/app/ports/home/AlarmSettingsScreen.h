#pragma once

#include "app/ports/Places.h"

namespace kh::ports {

// The notification settings screen.
struct AlarmSettingsScreen {
    static constexpr const char* kPlace = "AlarmSettingsScreen";
};

}  // namespace kh::ports
