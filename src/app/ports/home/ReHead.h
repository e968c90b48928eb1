#pragma once

namespace kh::ports {

// The portrait change, among the portraits of the player's camp.
struct ReHead {
    static constexpr const char* kPlace = "ReHead";
};

}  // namespace kh::ports
