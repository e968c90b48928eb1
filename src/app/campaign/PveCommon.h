#pragma once
// What the side-mode and task controllers share: the server clock as they
// read it (server time, the server's wall clock, the server's age in days),
// the player's level, the bag's item counts, reward names and reward lists
// merged by item. (Requests and the loading frame are the scene kit's.)

#include <optional>
#include <string>
#include <vector>

#include "app/models/ServerClock.h"

namespace kh {

namespace pve {
// The server's wall clock now (weekday 0 is Sunday).
WallClock serverWall();
// Seconds since the server's midnight.
int secondsOfDay();
// The server-open time, once the server has told it.
std::optional<long long> serverOpenTime();
// floor((server time - server-open time) / 86400); nothing until the
// server-open time is known.
std::optional<long long> serverAgeDays();
// A feature whose table day (begin or delay day) lies `day` days after the
// server opened is open when day - age <= 0; closed while the age is unknown.
bool openAfterDays(int day);
// The player's level (0 without the player model).
int playerLevel();
// How many of an item the bag holds (0 before the bag list came).
int bagCount(int item);


// The display name of a reward: the drop lookup's, a bare resource's by its
// type; empty when neither names it.
std::string rewardName(int type, int item);

// One entry of a reward list: a drop type, an item and its count.
struct RewardEntry {
    int type = 0, item = 0, count = 0;
    bool operator==(const RewardEntry&) const = default;
};
// Adds an entry: an entry of the same type and item takes the count, else
// it is appended (first-seen order is kept).
void mergeReward(std::vector<RewardEntry>& list, const RewardEntry& entry);
// The items of a reward package (empty for an unknown package).
std::vector<RewardEntry> giftItems(int giftId);

}  // namespace pve
}  // namespace kh
