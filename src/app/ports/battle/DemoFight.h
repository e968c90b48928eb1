#pragma once

namespace kh::ports {

// The scripted first battle of the first-start demo.
struct DemoFight {
    static constexpr const char* kPlace = "DemoFight";
};

}  // namespace kh::ports
