#pragma once

namespace kh::ports {

// The shipyard screen has opened and stands filled.
struct ShipyardShown {
    static constexpr const char* kName = "ShipyardShown";
};

}  // namespace kh::ports
