#pragma once

namespace kh::ports {

// The home screen was taken down, its marquee with it.
struct HomeScreenCleared {
    static constexpr const char* kName = "HomeScreenCleared";
};

}  // namespace kh::ports
