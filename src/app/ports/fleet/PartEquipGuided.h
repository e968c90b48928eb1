/*
 * An event pairing a part string with a position and step.
 */
#pragma once

#include <string>

namespace kh::ports {

struct PartEquipGuided {
    static constexpr const char* kName = "PartEquipGuided";
    std::string part;
    int pos = 0, step = 0;
};

}  // namespace kh::ports
