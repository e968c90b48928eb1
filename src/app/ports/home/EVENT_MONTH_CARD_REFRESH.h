#pragma once
// The month card's state has changed.

namespace kh::EventDefines {

struct EVENT_MONTH_CARD_REFRESH {
    static constexpr const char* kName = "EVENT_MONTH_CARD_REFRESH";
};

}  // namespace kh::EventDefines
