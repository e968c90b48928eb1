#pragma once

namespace kh::ports {

// The shop discount's switch changed.
struct ShopDiscountSwitched {
    static constexpr const char* kName = "ShopDiscountSwitched";
};

}  // namespace kh::ports
