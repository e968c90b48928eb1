#pragma once

namespace kh::ports {

// The edition's customer-support report of the player's data.
struct SupportReport {
    static constexpr const char* kPlace = "SupportReport";
};

}  // namespace kh::ports
