#pragma once

namespace kh::ports {

// The notice of a new player level.
struct LevelUp {
    static constexpr const char* kPlace = "LevelUp";
    int level = 0;
};

}  // namespace kh::ports
