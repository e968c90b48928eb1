#pragma once

namespace kh::ports {

// The first-start demo's scripted battle is being set up (its scene's
// resources gathered).
struct DemoFightPrepared {
    static constexpr const char* kName = "DemoFightPrepared";
};

}  // namespace kh::ports
