#pragma once

namespace kh::ports {

// A goal of the limited war was claimed.
struct LimitWarGoalClaimed {
    static constexpr const char* kName = "LimitWarGoalClaimed";
};

}  // namespace kh::ports
