#pragma once

namespace kh::ports {

// The friends screen on a view (2: the gifts).
struct Friends {
    static constexpr const char* kPlace = "Friends";
    int view = 0;
};

}  // namespace kh::ports
