#pragma once

namespace kh::ports {

// A broadcast found no marquee to cross (no home screen, no mode screen):
// the waiting broadcasts are dropped.
struct MarqueeMissing {
    static constexpr const char* kName = "MarqueeMissing";
};

}  // namespace kh::ports
