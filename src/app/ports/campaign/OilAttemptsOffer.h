#pragma once

namespace kh::ports {

// The offer to buy attempts with oil items (kind 2: the arena, 3: the campaign).
struct OilAttemptsOffer {
    static constexpr const char* kPlace = "OilAttemptsOffer";
    int kind = 0;
};

}  // namespace kh::ports
