#pragma once
// The dragon-boat race (activity 123): boats that gather distance, the
// player's rice dumplings spent to cheer a boat on, the day's and the total
// score with the place in the ranking, and the tasks with their rewards.
// Every race reply reaches `dealPkg`, which keeps what it carries and opens
// or redraws the screens: the race screen (`ActivityLZDSPanel`) and the
// cheering screen of one boat (`ActivityLZDSRacePanel`).
// Operations of the race request: 1 the state, 2 cheer a boat, 3 the
// ranking, 5 claim a task's reward.

#include <optional>
#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DragonBoatState : public Module<DragonBoatState> {
public:
    static constexpr int kInfo = 1, kCheer = 2, kRanking = 3, kTaskReward = 5;
    std::vector<msg::DragonboatData> boats;
    std::vector<msg::DragonboatRankData> ranks;
    std::vector<msg::DragonboatTaskData> tasks;
    int zongzi = 0, totalScore = 0, todayScore = 0, rank = 0, day = 0;
    int claimedTasks = 0;  // task rows claimed, one bit a row id (bit id - 1)
    int lastAdd = 0;       // the distance the last cheer added
    int boat = 0;          // the boat the cheering screen shows

    // Keeps what a reply carries; fields it does not carry stay.
    void take(const msg::DseDragonboatRace& pkg);
    std::string distance(int boatId) const;
    int taskTimes(int type) const;
    bool taskClaimed(int rowId) const { return rowId >= 1 && rowId <= 31 && (claimedTasks >> (rowId - 1) & 1) != 0; }
};

class ActivityLZDSPanel : public GuildEventScreen<ActivityLZDSPanel> {
public:
    static constexpr const char* kName = "ActivityLZDSPanel";
    static constexpr int kId = 123;
    static constexpr std::size_t kRanksShown = 5;
    static void dealPkg(const msg::DseDragonboatRace& pkg);
    static void tick() {
        ifOpen([](ActivityLZDSPanel& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

class ActivityLZDSRacePanel : public GuildEventScreen<ActivityLZDSRacePanel> {
public:
    static constexpr const char* kName = "ActivityLZDSRacePanel";
    static void openBoat(int boatId);
    static void tick() {
        ifOpen([](ActivityLZDSRacePanel& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

// The line of the time left of the race (its switch's end), in days, hours,
// minutes and seconds, "Permanent" above a year; empty without a switch.
std::string dragonBoatTimeLeft();

// Binds the screens' ports and puts the race in the event catalogue.
void addDragonBoatScreens(ModuleSet& set);

}  // namespace kh
