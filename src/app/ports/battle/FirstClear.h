/*
 * Carries a first clear's experience and gold, compared member by member.
 */
#pragma once

namespace kh::ports {

struct FirstClear {
    double exp = 0;
    double gold = 0;
    bool operator==(const FirstClear&) const = default;
};

}  // namespace kh::ports
