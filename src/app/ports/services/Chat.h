#pragma once

namespace kh::ports {

// The chat screen on a tab.
struct Chat {
    static constexpr const char* kPlace = "Chat";
    int tab = 0;
};

}  // namespace kh::ports
