/*
 * Carries no data; the text in kPlace is all it holds.
 */
#pragma once

namespace kh::ports {

struct QiHooExit {
    static constexpr const char* kPlace = "QiHooExit";
};

}  // namespace kh::ports
