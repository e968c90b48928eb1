#pragma once

namespace kh::ports {

// The limit challenge has been marked as seen today; `serverTip` is the
// challenge's mark from the last active tips.
struct LimitChallengeSeen {
    static constexpr const char* kName = "LimitChallengeSeen";
    bool serverTip = false;
};

}  // namespace kh::ports
