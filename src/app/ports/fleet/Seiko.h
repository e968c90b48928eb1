#pragma once

namespace kh::ports {

// The precision equipment's screen, on its first view; with `training`, on
// the training of its first piece listed.
struct Seiko {
    static constexpr const char* kPlace = "Seiko";
    bool training = false;
};

}  // namespace kh::ports
