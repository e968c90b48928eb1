#pragma once
// The login burst is over: the home port is entered.

namespace kh::EventDefines {

struct BASE_ENTER {
    static constexpr const char* kName = "BASE_ENTER";
};

}  // namespace kh::EventDefines
