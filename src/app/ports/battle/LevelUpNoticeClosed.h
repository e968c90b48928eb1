#pragma once

namespace kh::ports {

// The level-up notice has closed, for this level.
struct LevelUpNoticeClosed {
    static constexpr const char* kName = "LevelUpNoticeClosed";
    int level = 0;
};

}  // namespace kh::ports
