#pragma once
// The operations of the contests (arena, weekly tournament, rush-hour ladder,
// plunder, cross-server and global arenas, the cross-server guild battle,
// the guild tournament, the peak challenge) that other features and the
// reply table call: one contract (platform/Contract.h), implemented by
// ContestsContract and bound where the contests' adders run. Each body is
// the least behaviour of a call while no owner is bound.

#include <string>
#include <utility>
#include <vector>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::msg {
class DseBattleStartBySweep;
class DseFriendList;
class DseCaptureOneKeyCompose;
class DseRankList;
class DseRobberyList;
class DseRobberyOneKey;
}

namespace kh::ports {

// One fighter of the peak challenge's line-up, as the battle screen shows it.
struct PeakFighter {
    std::string uid;
    int camp = 0, head = 0;
};

// ---- the places the contests own (ports/Places.h: `ports::open(P{...})`) ----

// The rush-hour ladder's screen (a stored report's way back).
struct RushHourLadder {
    static constexpr const char* kPlace = "RushHourLadder";
};
// The adviser's arena links: the arena opens, once its next data comes, over
// its exchange shop (`shop`) or on its fight list.
struct ArenaOnNextData {
    static constexpr const char* kPlace = "ArenaOnNextData";
    bool shop = true;
};
// The cross-server arena's screen with the sub-screen it was left on.
struct WorldBattleWhereLeft {
    static constexpr const char* kPlace = "WorldBattleWhereLeft";
};
// The combat-mode hub, opened by the contests' replies to the requests that
// follow: the arena's entry; with `everyContest` (the hub's own road) also
// the data of the cross-server guild battle, the guild tournament and the
// peak challenge, where they were not opened from the cross-server list.
struct CombatHubOverContests {
    static constexpr const char* kPlace = "CombatHubOverContests";
    bool everyContest = false;
    bool operator==(const CombatHubOverContests&) const = default;
};
// An entry of the cross-server activity list (its order id), opened.
struct CrossServerActivity {
    static constexpr const char* kPlace = "CrossServerActivity";
    int id = 0;
    bool operator==(const CrossServerActivity&) const = default;
};
// The way back to the global arena from a report replayed from it, over the
// combat-mode hub; `forgetReplay` takes the replay's mark first, `reopen`
// false leaves the contest closed (the battle's host leaves by its own way).
struct GlobalArenaWayBack {
    static constexpr const char* kPlace = "GlobalArenaWayBack";
    bool reopen = true, forgetReplay = false;
    bool operator==(const GlobalArenaWayBack&) const = default;
};

// ---- the changes the contests tell (events of the bus, EventManager) ----

// The arena panel stands with its list still.
struct ArenaShown {
    static constexpr const char* kName = "ArenaShown";
};
// The arena panel was closed while the tutorial ran.
struct ArenaLeft {
    static constexpr const char* kName = "ArenaLeft";
};
// ---- the changes the request functions tell the contests ----

// A rush-hour ladder request went out naming a ladder type (kept even when
// the fight guard then refuses it).
struct RushHourTypeSent {
    static constexpr const char* kName = "RushHourTypeSent";
    int type = 0;
};
// A rush-hour fight request passed the guard and goes out.
struct RushHourFightSent {
    static constexpr const char* kName = "RushHourFightSent";
};

// ---- the changes the contests tell ----

// A contest's fight (the arena's, a plunder's) is starting: a fight outside
// the campaign's stages.
struct ContestFightStarting {
    static constexpr const char* kName = "ContestFightStarting";
    int type = 0;
};

struct Contests : Contract<Contests> {
    static constexpr const char* kContractName = "Contests";
    using Gate = std::pair<bool, std::string>;

    // ---- the all-game ranking board of the home port ----
    virtual bool getPanelIsOpen() { return unbound("getPanelIsOpen", false); }

    // ---- the peak challenge ----
    // The battle screen's line-up: the ten fighters (places 1-5 the left
    // team, 6-10 the right), and whether the player is in the left team.
    virtual std::vector<PeakFighter> tacticlist() { return unbound<std::vector<PeakFighter>>("tacticlist", {}); }
    virtual bool SelfIsInLeft() { return unbound("SelfIsInLeft", true); }
    // Whether the peak challenge asked for the friend list to invite a friend
    // (its own listener then takes the next list, not the friends screen).
    // Without the contests every list is the friends screen's, so the least
    // behaviour answers false and reports nothing.
    virtual bool peakFriendPickerWaits() { return standIn("peakFriendPickerWaits", false); }

    // ---- the global arena ----
    virtual bool chatbattle() { return unbound("chatbattle", false); }
    virtual bool ifBattleReview() { return unbound("ifBattleReview", false); }

    // ---- the guild tournament ----
    virtual bool isTournamentFightDescOpen() { return unbound("isTournamentFightDescOpen", false); }

    // ---- plunder ----
    virtual long long getPartType() { return unbound<long long>("getPartType", 0); }

    // ---- the rush-hour ladder ----
    virtual long long IsCanFight() { return unbound<long long>("IsCanFight", 1); }
    virtual bool battleFlag() { return unbound("battleFlag", false); }
    virtual bool selfZB_Win() { return unbound("selfZB_Win", false); }

    // ---- the cross-server activity list of the home port ----
    // The listed order ids, ascending.
    virtual std::vector<int> getOpenList() { return unbound<std::vector<int>>("getOpenList", {}); }
    // An entry's name, normal and pressed frame; empty for an id without one.
    virtual std::vector<std::string> getActivityList(int id) {
        return unbound<std::vector<std::string>>("getActivityList", {}, id);
    }
    virtual bool getTip(int id) { return unbound("getTip", false, id); }
    virtual bool getActiveFlag() { return unbound("getActiveFlag", false); }
};

}  // namespace kh::ports
