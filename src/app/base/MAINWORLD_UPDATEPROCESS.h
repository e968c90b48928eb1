#pragma once
// The scene switch has built the world map: it shows the campaigns' progress.

namespace kh::EventDefines {

struct MAINWORLD_UPDATEPROCESS {
    static constexpr const char* kName = "MAINWORLD_UPDATEPROCESS";
};

}  // namespace kh::EventDefines
