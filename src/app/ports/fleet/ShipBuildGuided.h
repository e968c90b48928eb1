#pragma once

#include <string>

namespace kh::ports {

// Told for the tutorial, which sends the action with its guide step.
struct ShipBuildGuided {
    static constexpr const char* kName = "ShipBuildGuided";
    int id = 0;
    std::string name;
    int step = 0;
};

}  // namespace kh::ports
