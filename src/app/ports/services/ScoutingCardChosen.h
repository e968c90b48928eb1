#pragma once

namespace kh::ports {

// A scouting card of the shop was chosen (2 the middle draw, 3 the senior one).
struct ScoutingCardChosen {
    static constexpr const char* kName = "ScoutingCardChosen";
    int kind = 2;
};

}  // namespace kh::ports
