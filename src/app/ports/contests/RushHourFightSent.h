#pragma once

namespace kh::ports {

// A rush-hour fight request passed the guard and goes out.
struct RushHourFightSent {
    static constexpr const char* kName = "RushHourFightSent";
};

}  // namespace kh::ports
