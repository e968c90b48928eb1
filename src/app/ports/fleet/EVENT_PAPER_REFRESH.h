#pragma once
// The blueprints have changed.

namespace kh::EventDefines {

struct EVENT_PAPER_REFRESH {
    static constexpr const char* kName = "EVENT_PAPER_REFRESH";
};

}  // namespace kh::EventDefines
