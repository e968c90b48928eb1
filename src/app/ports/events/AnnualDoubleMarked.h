#pragma once

namespace kh::ports {

// Today's chapter marks of the annual doubles changed (a chapter was viewed).
struct AnnualDoubleMarked {
    static constexpr const char* kName = "AnnualDoubleMarked";
};

}  // namespace kh::ports
