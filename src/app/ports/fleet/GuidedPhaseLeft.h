#pragma once

namespace kh::ports {

// The way back at the end of a guided phase was taken (its screens closed):
// the tutorial resumes from the stored step, as on each entry to the home port.
struct GuidedPhaseLeft {
    static constexpr const char* kName = "GuidedPhaseLeft";
};

}  // namespace kh::ports
