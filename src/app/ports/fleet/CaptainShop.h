#pragma once

namespace kh::ports {

// The captain recruitment: the captain shop's recruit and exchange screen.
struct CaptainShop {
    static constexpr const char* kPlace = "CaptainShop";
};

}  // namespace kh::ports
