#pragma once

namespace kh::ports {

// The channel SDK's report that the player has finished the guided tutorial.
struct TutorialFinishReport {
    static constexpr const char* kPlace = "TutorialFinishReport";
};

}  // namespace kh::ports
