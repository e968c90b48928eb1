#pragma once

#include "app/ports/Places.h"

namespace kh::ports {

struct QiHooExit {
    static constexpr const char* kPlace = "QiHooExit";
};

}  // namespace kh::ports
