#pragma once

namespace kh::ports {

// The game shared (the share prompt's share button).
struct GameShare {
    static constexpr const char* kPlace = "GameShare";
};

}  // namespace kh::ports
