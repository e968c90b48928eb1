#pragma once

namespace kh::ports {

// The reward display of an activity's gift: the gift table's rows of
// `giftId`, `count` times (the title and effect are the activity's).
struct RewardDisplay {
    static constexpr const char* kPlace = "RewardDisplay";
    int activityId = 0, giftId = 0, count = 1;
    bool operator==(const RewardDisplay&) const = default;
};

}  // namespace kh::ports
