#pragma once

namespace kh::ports {

// The ocean cruise's longest running voyage ends in `seconds`.
struct OceanCruiseUnderWay {
    static constexpr const char* kName = "OceanCruiseUnderWay";
    long long seconds = 0;
};

}  // namespace kh::ports
