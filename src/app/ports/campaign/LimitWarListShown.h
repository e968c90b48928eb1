#pragma once

namespace kh::ports {

// The limited war's goal list has opened and its rows stand.
struct LimitWarListShown {
    static constexpr const char* kName = "LimitWarListShown";
};

}  // namespace kh::ports
