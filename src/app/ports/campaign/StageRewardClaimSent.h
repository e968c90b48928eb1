#pragma once

namespace kh::ports {

// A chapter's award was claimed from the normal chapters' stage reward box
// (its claim request has gone out).
struct StageRewardClaimSent {
    static constexpr const char* kName = "StageRewardClaimSent";
};

}  // namespace kh::ports
