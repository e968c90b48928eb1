#pragma once

namespace kh::ports {

// The notification settings were kept anew from the server.
struct AlarmSettingsChanged {
    static constexpr const char* kName = "AlarmSettingsChanged";
};

}  // namespace kh::ports
