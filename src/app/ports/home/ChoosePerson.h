#pragma once

namespace kh::ports {

// The portrait-and-name screen of a new commander, for a camp.
struct ChoosePerson {
    static constexpr const char* kPlace = "ChoosePerson";
    int camp = 0;
};

}  // namespace kh::ports
