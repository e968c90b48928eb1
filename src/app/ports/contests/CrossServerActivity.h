#pragma once

namespace kh::ports {

// An entry of the cross-server activity list (its order id), opened.
struct CrossServerActivity {
    static constexpr const char* kPlace = "CrossServerActivity";
    int id = 0;
    bool operator==(const CrossServerActivity&) const = default;
};

}  // namespace kh::ports
