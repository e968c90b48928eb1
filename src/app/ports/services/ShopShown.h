#pragma once

namespace kh::ports {

// The shop has opened and stands filled (not when an open shop is only redrawn).
struct ShopShown {
    static constexpr const char* kName = "ShopShown";
};

}  // namespace kh::ports
