#pragma once

#include "app/ports/home/RadioMessage.h"

namespace kh::ports {

// One 20 s pass of a broadcast on the home marquee (or the mode screen's).
struct MarqueePass {
    static constexpr const char* kPlace = "MarqueePass";
    RadioMessage message;
};

}  // namespace kh::ports
