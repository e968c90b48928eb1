#pragma once
// The arena's opponent list has come.

namespace kh::msg {
class DseArenaList;
}  // namespace kh::msg

namespace kh::EventDefines {

struct ARENA_LIST {
    static constexpr const char* kName = "ARENA_LIST";
    const msg::DseArenaList* pkg = nullptr;
};

}  // namespace kh::EventDefines
