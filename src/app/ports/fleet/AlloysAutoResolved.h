/*
 * An event without data: listeners learn only that it happened.
 */
#pragma once

namespace kh::ports {

struct AlloysAutoResolved {
    static constexpr const char* kName = "AlloysAutoResolved";
};

}  // namespace kh::ports
