#pragma once

namespace kh::ports {

// The adviser's arena links: the arena opens, once its next data comes, over
// its exchange shop (`shop`) or on its fight list.
struct ArenaOnNextData {
    static constexpr const char* kPlace = "ArenaOnNextData";
    bool shop = true;
};

}  // namespace kh::ports
