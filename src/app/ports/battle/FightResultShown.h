#pragma once

namespace kh::ports {

// A battle's result screen has opened.
struct FightResultShown {
    static constexpr const char* kName = "FightResultShown";
};

}  // namespace kh::ports
