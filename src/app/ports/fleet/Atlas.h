#pragma once

namespace kh::ports {

// The atlas of a kind (1 the ships'; 4 the aircraft's, opened on its reply).
struct Atlas {
    static constexpr const char* kPlace = "Atlas";
    int kind = 1;
};

}  // namespace kh::ports
