#pragma once
// The start-up is over: the game begins.

namespace kh::EventDefines {

struct GAME_START {
    static constexpr const char* kName = "GAME_START";
};

}  // namespace kh::EventDefines
