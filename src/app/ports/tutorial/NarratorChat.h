#pragma once

#include <functional>

#include "app/shell/managers/EventManager.h"

namespace kh::ports {

// The paged dialogue from a page; `done` runs when it closes.
struct NarratorChat {
    static constexpr const char* kPlace = "NarratorChat";
    int page = 0;
    std::function<void()> done = nullptr;
};

}  // namespace kh::ports
