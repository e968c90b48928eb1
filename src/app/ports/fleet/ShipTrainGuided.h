/*
 * An event giving a ship string, a training type and step.
 */
#pragma once

#include <string>

namespace kh::ports {

struct ShipTrainGuided {
    static constexpr const char* kName = "ShipTrainGuided";
    std::string ship;
    int type = 0, step = 0;
};

}  // namespace kh::ports
