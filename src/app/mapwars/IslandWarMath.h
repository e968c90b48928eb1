#pragma once
// The island guild battle's calendar, as pure functions: the phase of the
// week's war (sign-up, preparation, fighting, closed) with its seconds, and
// the days until this server's first guild-war day. Times are seconds on the
// server-zone clock; weekdays run 0 Sunday to 6 Saturday.

#include <optional>
#include <vector>

namespace kh::islandwar {

struct Phase {
    int step = 4;          // 1 sign-up, 2 preparation, 3 fighting, 4 closed
    long long seconds = 0;  // 1: until the preparation; 2: until the fight; 3: minus the time left
    bool operator==(const Phase&) const = default;
};

struct WarTimes {
    long long startOfDay = 0, endOfDay = 0;  // the fight's start and end, seconds after midnight
    std::vector<int> weekdays;               // the war's weekdays as the server lists them
    long long signSeconds = 0, prepareSeconds = 0;
};

// The weekday of a server-zone time.
int weekdayOf(long long zoneTime);

// The phase now; nothing known of the times yet gives closed. The war day
// is the first listed weekday within three days, else the last one listed;
// a Friday is closed all day.
Phase warPhase(long long zoneNow, const std::optional<WarTimes>& times);

// Days until the first guild-war day of a server opened at `openTime` whose
// war begins `beginDay` days after its opening: the next Tuesday or Saturday
// from then; 0 or less means the war is open to the server.
long long startDays(long long zoneNow, long long openTime, int beginDay);

}  // namespace kh::islandwar
