#pragma once

namespace kh::ports {

// The normal chapters' stage reward box has opened and its rows stand (not
// when an open box is only redrawn).
struct StageRewardBoxShown {
    static constexpr const char* kName = "StageRewardBoxShown";
};

}  // namespace kh::ports
