#pragma once

namespace kh::ports {

// Attempts at a stage were bought from the sweep screen: the stages' counts changed.
struct SweepAttemptsBought {
    static constexpr const char* kName = "SweepAttemptsBought";
};

}  // namespace kh::ports
