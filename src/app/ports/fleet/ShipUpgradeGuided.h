/*
 * An event for a ship string; `all` is false by default.
 */
#pragma once

#include <string>

namespace kh::ports {

struct ShipUpgradeGuided {
    static constexpr const char* kName = "ShipUpgradeGuided";
    std::string ship;
    bool all = false;
    int step = 0;
};

}  // namespace kh::ports
