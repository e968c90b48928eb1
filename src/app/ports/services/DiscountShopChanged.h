#pragma once

namespace kh::ports {

// The daily discount shop's state (its goods, discount, points or rank) has
// changed; its screens redraw.
struct DiscountShopChanged {
    static constexpr const char* kName = "DiscountShopChanged";
};

}  // namespace kh::ports
