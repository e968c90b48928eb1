#pragma once

#include <functional>

#include "app/ports/services/RadioMessage.h"

namespace kh::ports {

// The radio has started a broadcast's 20 s pass: the screen whose marquee it
// crosses (the home port's, else the mode screen's) draws it, runs `crossed`
// once it has crossed and its strip is empty, and `noMarquee` at once when
// there is no marquee to cross (the radio stops and drops what waits).
struct BroadcastStarted {
    static constexpr const char* kName = "BroadcastStarted";
    RadioMessage message;
    std::function<void()> crossed{};
    std::function<void()> noMarquee{};
};

}  // namespace kh::ports
