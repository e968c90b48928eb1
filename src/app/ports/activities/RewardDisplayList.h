#pragma once

#include <array>
#include <vector>

namespace kh::ports {

// The same display given its rewards (type, item, count) instead of a gift.
struct RewardDisplayList {
    static constexpr const char* kPlace = "RewardDisplayList";
    int activityId = 0;
    std::vector<std::array<int, 3>> rewards;
    bool operator==(const RewardDisplayList&) const = default;
};

}  // namespace kh::ports
