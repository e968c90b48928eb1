#pragma once

namespace kh::ports {

// The rating prompt's rate button: the store page and the reward request.
struct CommentReward {
    static constexpr const char* kPlace = "CommentReward";
};

}  // namespace kh::ports
