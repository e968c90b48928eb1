#pragma once
// The arena's state has come.

namespace kh::msg {
class DseArenaData;
}  // namespace kh::msg

namespace kh::EventDefines {

struct ARENA_ENTER {
    static constexpr const char* kName = "ARENA_ENTER";
    const msg::DseArenaData* pkg = nullptr;
};

}  // namespace kh::EventDefines
