#pragma once

namespace kh::ports {

// The purchase of the recharge catalogue's product on the edition's purchase road.
struct Purchase {
    static constexpr const char* kPlace = "Purchase";
    int rechargeId = 0;
};

}  // namespace kh::ports
