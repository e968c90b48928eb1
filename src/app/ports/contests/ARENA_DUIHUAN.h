#pragma once
// The arena exchange's reply has come.

namespace kh::msg {
class DseArenaExchange;
}  // namespace kh::msg

namespace kh::EventDefines {

struct ARENA_DUIHUAN {
    static constexpr const char* kName = "ARENA_DUIHUAN";
    const msg::DseArenaExchange* pkg = nullptr;
};

}  // namespace kh::EventDefines
