#pragma once

#include <string>

namespace kh::ports {

// The iOS publisher edition's share card.
struct ShareCard {
    static constexpr const char* kPlace = "ShareCard";
    std::string text;
};

}  // namespace kh::ports
