#pragma once

namespace kh::ports {

// The daily discount shop's screen (entry 54); its state is the shop's
// (services' ShopDayDayData), which opens it when its entry asked for it.
struct DiscountShop {
    static constexpr const char* kPlace = "DiscountShop";
};

}  // namespace kh::ports
