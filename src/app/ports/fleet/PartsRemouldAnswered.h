#pragma once

namespace kh::ports {

// The server answered a part's remould (DseRemouldParts).
struct PartsRemouldAnswered {
    static constexpr const char* kName = "PartsRemouldAnswered";
    int res = 0;
};

}  // namespace kh::ports
