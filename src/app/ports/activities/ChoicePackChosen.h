#pragma once

namespace kh::ports {

// The bag's choice packs' screens answer a finished choice (the use of the
// pack went through): the open one shows what was chosen and closes.
struct ChoicePackChosen {
    static constexpr const char* kPlace = "ChoicePackChosen";
};

}  // namespace kh::ports
