#pragma once

#include "app/ports/Places.h"

namespace kh::ports {

// The first-recharge notice of a recharge step.
struct FirstChargeNotice {
    static constexpr const char* kPlace = "FirstChargeNotice";
    int id = 0;
};

}  // namespace kh::ports
