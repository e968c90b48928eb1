#pragma once
// The mail button's red dot is counted again.

namespace kh::EventDefines {

struct EVENT_MAIL_FALG {
    static constexpr const char* kName = "EVENT_MAIL_FALG";
};

}  // namespace kh::EventDefines
