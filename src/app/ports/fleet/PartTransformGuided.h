/*
 * An event for a part string; `all` stays false unless set.
 */
#pragma once

#include <string>

namespace kh::ports {

struct PartTransformGuided {
    static constexpr const char* kName = "PartTransformGuided";
    std::string part;
    bool all = false;
    int step = 0;
};

}  // namespace kh::ports
