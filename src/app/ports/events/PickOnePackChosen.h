#pragma once

namespace kh::ports {

// The pick-one pack's use went through: its open choice screen closes.
struct PickOnePackChosen {
    static constexpr const char* kPlace = "PickOnePackChosen";
};

}  // namespace kh::ports
