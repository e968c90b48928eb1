#pragma once

namespace kh::ports {

// The stage screen shows the stage a blueprint source chose: its fight
// button's centre in world space and its size.
struct ChosenStageShown {
    static constexpr const char* kName = "ChosenStageShown";
    float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace kh::ports
