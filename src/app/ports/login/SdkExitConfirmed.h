#pragma once

#include <string>

namespace kh::ports {

// The channel SDK answered its exit dialog: the game ends (its text is logged).
struct SdkExitConfirmed {
    static constexpr const char* kName = "SdkExitConfirmed";
    std::string text;
};

}  // namespace kh::ports
