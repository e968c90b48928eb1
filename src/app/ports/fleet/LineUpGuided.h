/*
 * An event carrying a ship string with its position and step.
 */
#pragma once

#include <string>

namespace kh::ports {

struct LineUpGuided {
    static constexpr const char* kName = "LineUpGuided";
    std::string ship;
    int pos = 0, step = 0;
};

}  // namespace kh::ports
