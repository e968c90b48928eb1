#pragma once

namespace kh::ports {

// Closes the normal stage screen (the first-start demo's battle).
struct CloseStageScreen {
    static constexpr const char* kPlace = "CloseStageScreen";
};

}  // namespace kh::ports
