#pragma once

namespace kh::ports {

// The captains' screen, with the lists it shows asked for.
struct Captains {
    static constexpr const char* kPlace = "Captains";
};

}  // namespace kh::ports
