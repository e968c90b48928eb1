#pragma once

namespace kh::ports {

// The material exchange screen, opened from the home port (0) or a full
// assault task's jump (1).
struct MaterialExchange {
    static constexpr const char* kPlace = "MaterialExchange";
    long long from = 0;
    bool operator==(const MaterialExchange&) const = default;
};

}  // namespace kh::ports
