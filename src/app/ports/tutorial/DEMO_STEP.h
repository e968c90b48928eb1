#pragma once
// A step of the first-start demo (DemoSystem's step numbers): the demo plays it.

namespace kh::EventDefines {

struct DEMO_STEP {
    static constexpr const char* kName = "DEMO_STEP";
    int step = 0;
};

}  // namespace kh::EventDefines
