#pragma once

namespace kh::ports {

// The first-recharge notice of a recharge step.
struct FirstChargeNotice {
    static constexpr const char* kPlace = "FirstChargeNotice";
    int id = 0;
};

}  // namespace kh::ports
