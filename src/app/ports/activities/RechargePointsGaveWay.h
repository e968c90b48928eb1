#pragma once

namespace kh::ports {

// The recharge points' screen gave way to the recharge gift's data it asked
// for: the gift screen draws that data.
struct RechargePointsGaveWay {
    static constexpr const char* kName = "RechargePointsGaveWay";
};

}  // namespace kh::ports
