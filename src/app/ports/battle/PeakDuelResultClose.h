#pragma once

namespace kh::ports {

// The peak challenge's result screen closes when it is open (its automatic
// match goes on without it).
struct PeakDuelResultClose {
    static constexpr const char* kPlace = "PeakDuelResultClose";
};

}  // namespace kh::ports
