#pragma once

namespace kh::ports {

// The normal chapters' stage reward box was shut by its close button.
struct StageRewardBoxClosed {
    static constexpr const char* kName = "StageRewardBoxClosed";
};

}  // namespace kh::ports
