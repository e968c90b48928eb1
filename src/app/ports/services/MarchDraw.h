#pragma once

namespace kh::ports {

// The march gacha's blueprint draw, one or ten, at the march price.
struct MarchDraw {
    static constexpr const char* kPlace = "MarchDraw";
    bool ten = false;
};

}  // namespace kh::ports
