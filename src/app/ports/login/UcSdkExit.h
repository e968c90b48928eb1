#pragma once

namespace kh::ports {

// The channel SDKs' exits of the back key: the UC SDK's exit dialog, and the
// 360 SDK's exit once the player has confirmed it.
struct UcSdkExit {
    static constexpr const char* kPlace = "UcSdkExit";
};

}  // namespace kh::ports
