#pragma once

namespace kh::ports {

// A contest's fight (the arena's, a plunder's) is starting: a fight outside
// the campaign's stages.
struct ContestFightStarting {
    static constexpr const char* kName = "ContestFightStarting";
    int type = 0;
};

}  // namespace kh::ports
