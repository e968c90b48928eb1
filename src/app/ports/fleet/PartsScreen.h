#pragma once

namespace kh::ports {

// The parts screen, opened by the lists the caller asks for.
struct PartsScreen {
    static constexpr const char* kPlace = "PartsScreen";
};

}  // namespace kh::ports
