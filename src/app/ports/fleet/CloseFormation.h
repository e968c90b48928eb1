#pragma once

namespace kh::ports {

// Closes the formation screen a tower battle was started from.
struct CloseFormation {
    static constexpr const char* kPlace = "CloseFormation";
};

}  // namespace kh::ports
