#pragma once

namespace kh::ports {

// The player's data has come for the first time in this run (the first
// DseUserData): the login's once-only steps run, in their order, this among them.
struct FirstPlayerDataArrived {
    static constexpr const char* kName = "FirstPlayerDataArrived";
};

}  // namespace kh::ports
