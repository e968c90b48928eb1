#pragma once

namespace kh::ports {

// A battle's scene has begun its fight.
struct FightBegan {
    static constexpr const char* kName = "FightBegan";
};

}  // namespace kh::ports
