#pragma once

namespace kh::ports {

// The aircraft centre's next free build item comes in `seconds`.
struct NextFreeAircraftBuild {
    static constexpr const char* kName = "NextFreeAircraftBuild";
    long long seconds = 0;
};

}  // namespace kh::ports
