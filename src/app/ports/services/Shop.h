#pragma once

namespace kh::ports {

// The shop: 0 and 1 on the remembered tab, 2 to 6 on that tab (2 on the first page).
struct Shop {
    static constexpr const char* kPlace = "Shop";
    int tab = 0;
};

}  // namespace kh::ports
