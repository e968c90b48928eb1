#pragma once

namespace kh::ports {

// The notification settings screen was closed.
struct AlarmSettingsClosed {
    static constexpr const char* kName = "AlarmSettingsClosed";
};

}  // namespace kh::ports
