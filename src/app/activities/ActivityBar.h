#pragma once
// The activity bar of the home port: which activities are offered to this
// player now and in which order (the open list), and the catalogue of the
// entries the bar can show: the name under each button, its two images, its
// countdown and the opener a tap runs. The entries are the records the
// features register (ports/ActivityEntries.h); the bar names none of them.
//
// The open list is computed anew on every call from the switches, the
// player's level, registration age and the server-open clock, each entry
// deciding by its own rule; the catalogue is built at the first call of
// getActivityList and kept for the process. What the rules read comes
// through ActivityBarSource, so the bar does not depend on how the switches
// and clocks are kept.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/activities/ActivityClock.h"
#include "app/shell/managers/ModelManager.h"
#include "platform/ModuleSet.h"

namespace kh::ports {
struct ActivityEntryState;
}  // namespace kh::ports

namespace kh {

struct ActivityBarEntry {
    int id = 0;
    std::string name;    // the text under the button
    std::string normal;  // sprite frame at rest
    std::string press;   // sprite frame while held
    std::function<Countdown()> time;  // every entry has one; kEndless for no end
    std::function<void()> fun;        // the opener: the entry's own
};

// What the rules and the countdowns read. The defaults read the switch
// registry, the player record, the server-open clock, the newcomer windows,
// the open flags and the red dots; a test replaces single functions.
struct ActivityBarSource {
    // Ids of the registered activity models that are online now.
    std::function<std::vector<int>()> onlineIds;
    std::function<std::optional<SwitchRecord>(int id)> record;
    std::function<int()> level;
    std::function<long long()> serverTime;  // shifted to the server's zone
    // Start of the server's opening, shifted; none before it arrived.
    std::function<std::optional<long long>()> serverStartTime;
    std::function<long long()> regTime;             // the player's registration time, as sent
    std::function<long long()> playerServerStart;   // the server's opening time of the player record
    std::function<int()> regDayCount;
    // A newcomer window (995 to 999) or a named flag of an activity (41 first
    // recharge still to take, 103 newcomer offer, 119 limit challenge, 75 the
    // super supply holds a reply with items) is on.
    std::function<bool(int id)> flag;
    // The red dot of an activity.
    std::function<bool(int id)> tip;
    // A countdown of its own (newcomer windows, named countdowns); none: the
    // time left in the switch's window.
    std::function<std::optional<Countdown>(int id)> countdown;
    // The device's local midnight of a time (seconds since 1970).
    std::function<long long(long long)> midnight;
};

ActivityBarSource standardActivityBarSource();

class ActivityBar : public Module<ActivityBar> {
public:
    ActivityBar() : source_(standardActivityBarSource()) {}
    explicit ActivityBar(ActivityBarSource source) : source_(std::move(source)) {}
    ActivityBarSource& source() { return source_; }

    // The ids on the bar now, in display order.
    std::vector<int> getOpenList() const;
    // The catalogue, built at the first call.
    const std::map<int, ActivityBarEntry>& getActivityList();
    // Builds every entry, replacing an entry of the same id.
    void initList();

    // The time left in an activity's switch window (zeros when none).
    Countdown getExcessTimeById(int id) const;
    // Whole days since the server opened; 0 before the opening time arrived.
    long long daysOpen() const;
    // What an entry's rules read of the id now.
    ports::ActivityEntryState stateOf(int id, bool online) const;

    // Set when a bar button opened an activity, so the panel it pushes
    // leaves the bar unfolded.
    bool isOpenActivityPanel = false;

private:
    ActivityBarSource source_;
    std::map<int, ActivityBarEntry> catalogue_;
    // Online ids without an entry, logged once each.
    mutable std::set<int> unexplained_;
};

}  // namespace kh
