#pragma once

#include <optional>

namespace kh::ports {

// The fight ends (its scene left); `type` 1 skips the rest of a chain.
struct FightEnd {
    static constexpr const char* kPlace = "FightEnd";
    std::optional<int> type = std::nullopt;
};

}  // namespace kh::ports
