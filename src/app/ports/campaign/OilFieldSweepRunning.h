#pragma once

namespace kh::ports {

// The oil field's running sweep ends in `seconds`.
struct OilFieldSweepRunning {
    static constexpr const char* kName = "OilFieldSweepRunning";
    long long seconds = 0;
};

}  // namespace kh::ports
