#pragma once

namespace kh::ports {

// The dock, opened by the ship list the caller asks for.
struct Dock {
    static constexpr const char* kPlace = "Dock";
};

}  // namespace kh::ports
