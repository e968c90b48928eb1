#pragma once

#include <optional>


namespace kh::ports {

// The combat-mode hub asked for as a shortcut asks for it: on a list (true:
// the side modes; none: the list it was left at), with a hub link armed to
// open its mode above the hub (0: none). The arena's entry reply opens the
// hub once the gold island's, the transport lines' and the arena's data are
// asked for.
struct CombatHubOverArena {
    static constexpr const char* kPlace = "CombatHubOverArena";
    std::optional<bool> pve = std::nullopt;
    int link = 0;
};

}  // namespace kh::ports
