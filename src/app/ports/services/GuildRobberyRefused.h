#pragma once

namespace kh::ports {

// A robbery of a guild transport was refused.
struct GuildRobberyRefused {
    static constexpr const char* kName = "GuildRobberyRefused";
};

}  // namespace kh::ports
