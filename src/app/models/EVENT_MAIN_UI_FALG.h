#pragma once
// A model the home port's red dots read has changed: the dots are drawn again.

namespace kh::EventDefines {

struct EVENT_MAIN_UI_FALG {
    static constexpr const char* kName = "EVENT_MAIN_UI_FALG";
};

}  // namespace kh::EventDefines
