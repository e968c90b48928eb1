#pragma once

namespace kh::ports {

// The first player data of the set found the player below the global
// arena's level: no data was asked for, and the contest's next data reply
// opens it rather than being kept silently.
struct GlobalArenaLockedAtLogin {
    static constexpr const char* kName = "GlobalArenaLockedAtLogin";
};

}  // namespace kh::ports
