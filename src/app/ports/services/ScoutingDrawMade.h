#pragma once

namespace kh::ports {

// A scouting draw succeeded: its kind (the draw's id), and whether it was a
// ten or a hundred draw.
struct ScoutingDrawMade {
    static constexpr const char* kName = "ScoutingDrawMade";
    int kind = 0;
    bool ten = false;
    bool hundred = false;
};

}  // namespace kh::ports
