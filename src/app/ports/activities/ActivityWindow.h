#pragma once

namespace kh::ports {

// The general activity window in its normal view, opened by the activity
// data its opener asks for.
struct ActivityWindow {
    static constexpr const char* kPlace = "ActivityWindow";
};

}  // namespace kh::ports
