#pragma once
// The campaign's reply: the campaigns reached.

namespace kh::msg {
class DseAllLastID;
}  // namespace kh::msg

namespace kh::EventDefines {

struct MAINWORLD_ENTER {
    static constexpr const char* kName = "MAINWORLD_ENTER";
    const msg::DseAllLastID* pkg = nullptr;
};

}  // namespace kh::EventDefines
