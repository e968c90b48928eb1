#pragma once

namespace kh::ports {

// A guild transport's robbery battle begins: the screens it was fought from give way.
struct GuildRobberyFought {
    static constexpr const char* kName = "GuildRobberyFought";
};

}  // namespace kh::ports
