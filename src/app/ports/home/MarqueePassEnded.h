#pragma once

namespace kh::ports {

// A broadcast has crossed the marquee: the next one may run.
struct MarqueePassEnded {
    static constexpr const char* kName = "MarqueePassEnded";
};

}  // namespace kh::ports
