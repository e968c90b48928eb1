// The island guild battle's calendar: the phase of the week's war with its
// seconds, and the days until a server's first guild-war day.

#include <gtest/gtest.h>

#include "app/mapwars/IslandWarMath.h"

namespace kh::islandwar {
namespace {

// 2026-01-07 00:00 on the server-zone clock, a Wednesday.
constexpr long long kWednesday = 1767744000;
constexpr long long kDay = 86400, kHour = 3600;

TEST(IslandWarMath, WeekdaysOfTheZoneClock) {
    EXPECT_EQ(weekdayOf(kWednesday), 3);
    EXPECT_EQ(weekdayOf(kWednesday + 2 * kDay + 23 * kHour), 5);
    EXPECT_EQ(weekdayOf(0), 4);
}

TEST(IslandWarMath, ThePhaseOfTheWeeksWar) {
    WarTimes war{20 * kHour, 21 * kHour, {3}, 86400, 3600};
    struct Case {
        const char* name;
        long long now;
        std::vector<int> weekdays;
        Phase expected;
    };
    const Case cases[] = {
        {"two hours before the fight", kWednesday + 18 * kHour, {3}, {1, 3600}},
        {"half an hour before the fight", kWednesday + 19 * kHour + 1800, {3}, {2, 1800}},
        {"during the fight: minus the time left", kWednesday + 20 * kHour + 600, {3}, {3, -3000}},
        {"after the end", kWednesday + 22 * kHour, {3}, {4, 0}},
        {"a Friday closes the day whatever the list", kWednesday + 2 * kDay + 10 * kHour, {5}, {4, 0}},
        // Saturday is three days ahead: no entry lies within three days, the last one counts;
        // today's fighting hours are no fight on a day that is not the war's.
        {"weekdays 2 and 6 on a Wednesday, in the fighting hours", kWednesday + 20 * kHour + 600, {2, 6}, {4, 0}},
        {"tomorrow's war, in the sign-up", kWednesday + 21 * kHour + 1, {4}, {1, 82799 - 3600}},
        {"the first entry within three days is taken", kWednesday + 21 * kHour + 1, {4, 2}, {1, 82799 - 3600}},
    };
    for (const auto& c : cases) {
        WarTimes t = war;
        t.weekdays = c.weekdays;
        EXPECT_EQ(warPhase(c.now, t), c.expected) << c.name;
    }
    EXPECT_EQ(warPhase(kWednesday, std::nullopt), (Phase{4, 0})) << "before any state reply";
    // Three days ahead the sign-up has not begun yet, whatever the offset.
    WarTimes far = war;
    far.weekdays = {2, 6};
    far.signSeconds = 4 * kDay;
    EXPECT_EQ(warPhase(kWednesday + 18 * kHour, far), (Phase{1, 3 * kDay + 2 * kHour - 3600}));
}

TEST(IslandWarMath, TheFirstGuildWarDay) {
    struct Case {
        const char* name;
        long long open;
        int beginDay;
        long long now;
        long long expected;
    };
    const Case cases[] = {
        {"the war would begin on a Wednesday: the Saturday after", kWednesday - 2 * kDay, 2, kWednesday - 2 * kDay, 5},
        {"on a Tuesday: that day", kWednesday - 3 * kDay, 2, kWednesday - 3 * kDay, 2},
        {"days already run count down", kWednesday - 3 * kDay, 2, kWednesday - 1 * kDay + 10, 0},
        {"long open servers are open", kWednesday - 100 * kDay, 2, kWednesday, -95},
    };
    for (const auto& c : cases) EXPECT_EQ(startDays(c.now, c.open, c.beginDay), c.expected) << c.name;
}

}  // namespace
}  // namespace kh::islandwar
