#pragma once

namespace kh::ports {

// The recharge screen.
struct Recharge {
    static constexpr const char* kPlace = "Recharge";
};

}  // namespace kh::ports
