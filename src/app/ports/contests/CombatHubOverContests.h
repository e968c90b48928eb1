#pragma once

namespace kh::ports {

// The combat-mode hub, opened by the contests' replies to the requests that
// follow: the arena's entry; with `everyContest` (the hub's own road) also
// the data of the cross-server guild battle, the guild tournament and the
// peak challenge, where they were not opened from the cross-server list.
struct CombatHubOverContests {
    static constexpr const char* kPlace = "CombatHubOverContests";
    bool everyContest = false;
    bool operator==(const CombatHubOverContests&) const = default;
};

}  // namespace kh::ports
