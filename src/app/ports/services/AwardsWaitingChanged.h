#pragma once

namespace kh::ports {

// Whether awards wait in the award centre has been told anew.
struct AwardsWaitingChanged {
    static constexpr const char* kName = "AwardsWaitingChanged";
    bool waiting = false;
};

}  // namespace kh::ports
