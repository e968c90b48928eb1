#pragma once
// The answer to a name check.

namespace kh::msg {
class DseCheckPlayerName;
}  // namespace kh::msg

namespace kh::EventDefines {

struct PLAYER_CHOOSE_NAME {
    static constexpr const char* kName = "PLAYER_CHOOSE_NAME";
    const msg::DseCheckPlayerName* pkg = nullptr;
};

}  // namespace kh::EventDefines
