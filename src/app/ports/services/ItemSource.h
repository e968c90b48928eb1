#pragma once

namespace kh::ports {

// Where an item is found, by its kind (an unknown kind opens nothing).
struct ItemSource {
    static constexpr const char* kPlace = "ItemSource";
    int kind = 0;
};

}  // namespace kh::ports
