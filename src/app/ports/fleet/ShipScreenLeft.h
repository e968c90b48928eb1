#pragma once

namespace kh::ports {

// The ship's screen's way back was pressed; the screen closes after its
// listeners have heard it, unless one of them closed it already.
struct ShipScreenLeft {
    static constexpr const char* kName = "ShipScreenLeft";
};

}  // namespace kh::ports
