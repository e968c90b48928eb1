#pragma once

namespace kh::ports {

// The guild screen gives way to another screen.
struct GuildGivenWay {
    static constexpr const char* kPlace = "GuildGivenWay";
};

}  // namespace kh::ports
