#pragma once

namespace kh::ports {

// A new commander's first login data came: no video of the start plays yet.
struct NewCommanderArrived {
    static constexpr const char* kName = "NewCommanderArrived";
};

}  // namespace kh::ports
