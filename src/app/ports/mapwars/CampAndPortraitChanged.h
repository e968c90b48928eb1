#pragma once

namespace kh::ports {

// The player changed camp and chose a portrait of the new camp (DseChangeRole type 3).
struct CampAndPortraitChanged {
    static constexpr const char* kName = "CampAndPortraitChanged";
};

}  // namespace kh::ports
