#pragma once

namespace kh::ports {

// Starts the main tick's two loops before the home port is entered (the
// first-start demo's virtual battle comes first).
struct MainTicksStart {
    static constexpr const char* kPlace = "MainTicksStart";
};

}  // namespace kh::ports
