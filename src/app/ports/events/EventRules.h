#pragma once

namespace kh::ports {

// The rules screen of a page (a page without its own text shows the general rules).
struct EventRules {
    static constexpr const char* kPlace = "EventRules";
    long long page = 0;
    bool operator==(const EventRules&) const = default;
};

}  // namespace kh::ports
