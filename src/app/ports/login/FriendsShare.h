#pragma once

#include <functional>
#include <string>

namespace kh::ports {

// The Android publisher edition's share to friends; `onShared` runs once the share is done.
struct FriendsShare {
    static constexpr const char* kPlace = "FriendsShare";
    std::string text;
    std::function<void()> onShared;
};

}  // namespace kh::ports
