#pragma once

namespace kh::ports {

// The way back to the global arena from a report replayed from it, over the
// combat-mode hub; `forgetReplay` takes the replay's mark first, `reopen`
// false leaves the contest closed (the battle's host leaves by its own way).
struct GlobalArenaWayBack {
    static constexpr const char* kPlace = "GlobalArenaWayBack";
    bool reopen = true, forgetReplay = false;
    bool operator==(const GlobalArenaWayBack&) const = default;
};

}  // namespace kh::ports
