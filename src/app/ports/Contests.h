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

struct Contests : Contract<Contests> {
    static constexpr const char* kContractName = "Contests";
    using Gate = std::pair<bool, std::string>;

    // ---- the all-game ranking board of the home port ----
    virtual bool getPanelIsOpen() { return unbound("getPanelIsOpen", false); }

    // ---- the peak challenge ----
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
