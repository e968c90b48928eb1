// The ocean battle's arithmetic: hop counts under the passage rule, the
// arrow lines of running actions, the clocks of the map screen, the map
// refresh count and the season calendar.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/mapwars/SeaMath.h"

namespace kh::sea {
namespace {

// A small sea:   1 - 2 - 3 - 4        a long way round: 1 - 5 - 6 - 4
//                 \_____ 7 _____/      and 1 - 7 - 4
struct Sea {
    // Each link stands in the lists of both its ports, so a route can be walked either way. A new
    // port needs an entry of its own, because hops() looks ports up with at(), which throws on a
    // missing key.
    std::map<int, std::vector<int>> links = {{1, {2, 5, 7}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3, 6, 7}},
                                             {5, {1, 6}},    {6, {5, 4}}, {7, {1, 4}}};
    // Empty in a fresh Sea, so each case names every port that may be passed, its starting port
    // included.
    std::set<int> passable;
    int hops(int from, int to, bool transport) const {
        return pathHops(
            from, to, transport, [this](int p) { return links.at(p); }, [this](int p) { return passable.count(p) > 0; });
    }
};

// Ports in between must be passable for attacks and transports alike; the target must be passable
// only for a transport. With just port 1 passable, port 2 is one hop for an attack and
// kUnreachable for a transport. A port to itself is kUnreachable too, not 0 hops.
TEST(SeaPath, HopsFollowThePassageRule) {
    struct Case {
        const char* name;
        std::set<int> passable;
        int from, to;
        bool transport;
        int expected;
    };
    // From 1 to 4 with all ways open, 1-7-4 wins with 2 hops over the two routes of 3. With 2, 3
    // and 7 closed, 1-5-6-4 is left, 3 hops.
    const Case cases[] = {
        {"an adjacent attack target whoever holds it", {1}, 1, 2, false, 1},
        {"an adjacent own port by transport", {1, 2}, 1, 2, true, 1},
        {"a transport to an adjacent enemy port", {1}, 1, 2, true, kUnreachable},
        {"an attack whose only ways cross enemy ports", {1}, 1, 3, false, kUnreachable},
        {"an attack through own ports", {1, 2}, 1, 3, false, 2},
        {"the shorter of two routes", {1, 2, 3, 5, 6, 7}, 1, 4, false, 2},
        {"a transport the long way when the short one is blocked", {1, 5, 6, 4}, 1, 4, true, 3},
        {"from a port to itself", {1, 2}, 1, 1, false, kUnreachable},
        {"a transport whose target is held by another", {1, 2, 3}, 1, 4, true, kUnreachable},
    };
    for (const auto& c : cases) {
        Sea sea;
        sea.passable = c.passable;
        EXPECT_EQ(sea.hops(c.from, c.to, c.transport), c.expected) << c.name;
    }
}

TEST(SeaPath, ArrowLinesPointFromTheSourceToTheTarget) {
    struct Case {
        const char* name;
        float ax, ay, bx, by;  // A holds the action, B is its source
        std::size_t arrows;
        float rotation;
        bool mirrored;
    };
    // Only a source to the right of the target is mirrored; one straight above or below is not.
    // Angles are compared unwrapped: 360 and 405 are expected as they stand, so reducing them to 0
    // and 45 would fail here.
    const Case cases[] = {
        {"40 apart: 3 arrows made even", 0, 0, 40, 0, 4, 0, true},
        {"48 apart: 3 arrows made even", 0, 0, 48, 0, 4, 0, true},
        {"source due left", 0, 0, -32, 0, 2, 360, false},
        {"source straight above", 0, 0, 0, 32, 2, 90, false},
        {"source straight below", 0, 0, 0, -32, 2, 270, false},
        {"source up and to the right", 0, 0, 30, 30, 4, 315, true},
        {"source down and to the right", 0, 0, 30, -30, 4, 45, true},
        {"source up and to the left", 0, 0, -30, 30, 4, 405, false},
    };
    for (const auto& c : cases) {
        const auto line = arrowLine(c.ax, c.ay, c.bx, c.by);
        EXPECT_EQ(line.arrowX.size(), c.arrows) << c.name;
        EXPECT_NEAR(line.rotation, c.rotation, 0.01) << c.name;
        EXPECT_EQ(line.mirrored, c.mirrored) << c.name;
        EXPECT_FLOAT_EQ(line.midX, (c.ax + c.bx) / 2) << c.name;
    }
    // Arrows are 16 apart, centred on the midpoint less half an arrow.
    EXPECT_EQ(arrowLine(0, 0, 40, 0).arrowX, (std::vector<float>{-40, -24, -8, 8}));
}

// Negative time shows as zero, and hours run past 99 instead of turning into days: 360005 seconds
// read 100:00:05.
TEST(SeaClock, CountdownsSplitIntoHoursMinutesAndSeconds) {
    struct Case {
        long long seconds;
        const char* text;
    };
    for (const auto& c : {Case{0, "00:00:00"}, Case{-5, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"},
                          Case{100 * 3600 + 5, "100:00:05"}})
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
}

// The last second of protection belongs to it: at start + 7200 the first caption still stands with
// 00:00:00. One second later the fighting's 172800 seconds have already lost one, hence 47:59:59.
// Past the end the clock stays at zero.
TEST(SeaClock, TheRoomCountsDownItsProtectionAndThenItsFighting) {
    const long long start = 1000000, protect = 2 * 3600, fight = 48 * 3600;
    struct Case {
        long long now;
        const char* key;
        const char* clock;
    };
    const Case cases[] = {
        {start, "panel_AtlanticeRankPanel_com_7", "02:00:00"},
        {start + protect, "panel_AtlanticeRankPanel_com_7", "00:00:00"},
        {start + protect + 1, "panel_AtlanticeRankPanel_com_8", "47:59:59"},
        {start + protect + fight + 10, "panel_AtlanticeRankPanel_com_8", "00:00:00"},
    };
    for (const auto& c : cases) {
        const auto r = roomClock(c.now, start, protect, fight);
        EXPECT_EQ(r.captionKey, c.key) << c.now - start;
        EXPECT_EQ(r.clock, c.clock) << c.now - start;
        EXPECT_EQ(r.protecting, c.now <= start + protect);
    }
    // The pair is hours and minutes: 2 * 3600 + 30 * 60 = 9000.
    EXPECT_EQ(pairSeconds({"2", "30"}), 9000);
    EXPECT_EQ(pairSeconds({"x"}), 0);
}

// A new count falls due on its 30th step, a restarted one on its 29th, so restart() does not bring
// back the fresh state: 30, then 30 + 29 = 59, then 88.
TEST(SeaClock, TheMapRefreshComesAtThirtyAndThenEveryTwentyNine) {
    RefreshCount count;
    std::vector<int> due;
    for (int second = 1; second <= 90; ++second)
        if (count.step()) {
            due.push_back(second);
            count.restart();
        }
    EXPECT_EQ(due, (std::vector<int>{30, 59, 88}));
}

TEST(SeaCalendar, DayCountsRoundTrip) {
    // The dates include a leap day, a year's last day and the day after February in 2000, a
    // century year that is a leap year.
    for (const Date d : {Date{1970, 1, 1}, Date{2024, 2, 29}, Date{2026, 12, 31}, Date{2000, 3, 1}})
        EXPECT_EQ(dateOf(daysOf(d)), d) << d.year << "-" << d.month << "-" << d.day;
    // Pins the origin, which the round trip cannot: both functions could be shifted by the same
    // number of days and still agree.
    EXPECT_EQ(daysOf({1970, 1, 2}), 1);
}

// The start is the latest date not after today that lies a whole number of cycles after the first.
// With two months from 15 January, 10 March is two calendar months on but still before the 15th,
// so the January cycle holds; 20 March belongs to the one begun on 15 March.
TEST(SeaCalendar, TheCycleStartsOnTheFirstSeasonsDay) {
    struct Case {
        const char* name;
        Date first, today;
        int months;
        Date start;
    };
    const Case cases[] = {
        {"a month's cycle before the day", {2026, 3, 15}, {2026, 4, 10}, 1, {2026, 3, 15}},
        {"a month's cycle on the day", {2026, 3, 15}, {2026, 4, 15}, 1, {2026, 4, 15}},
        {"two months, in the second", {2026, 1, 15}, {2026, 3, 10}, 2, {2026, 1, 15}},
        {"two months, a new cycle", {2026, 1, 15}, {2026, 3, 20}, 2, {2026, 3, 15}},
        {"across the year", {2025, 11, 5}, {2026, 1, 3}, 3, {2025, 11, 5}},
        {"three months, one into the cycle, back over the year", {2025, 12, 10}, {2026, 1, 20}, 3, {2025, 12, 10}},
    };
    for (const auto& c : cases) {
        const Date s = cycleStart(c.first, c.today, c.months);
        EXPECT_EQ(s, c.start) << c.name << ": " << s.year << "-" << s.month << "-" << s.day;
    }
}

TEST(SeaCalendar, ThePhaseOfTheSeason) {
    const Date first{2026, 1, 1};
    // The first season's day opens its own cycle, so its midnight in seconds serves as the zero
    // point of the cases.
    const long long day = 86400, cycle = daysOf(first) * day;
    // Seconds since midnight, as start and end of each daily window.
    const std::vector<Window> windows = {{10 * 3600, 12 * 3600}, {18 * 3600, 20 * 3600}, {21 * 3600, 22 * 3600}};
    struct Case {
        const char* name;
        long long now;
        const char* phase;
    };
    // With 20 battle days and 5 rest days, day 22 is rest and day 26 lies past both. The moment
    // cycle + 20 * day still counts as battle, whereas the cycle's first second does not yet. A
    // window ending at 20:00 still holds at 20:00:59.
    const Case cases[] = {
        {"before the first season", cycle - 1, "0"},
        {"the cycle's first second", cycle, "3"},
        {"a battle day in a window", cycle + 2 * day + 11 * 3600, "1_1"},
        {"a window's end keeps its minute", cycle + 2 * day + 20 * 3600 + 59, "1_1"},
        {"a battle day outside the windows", cycle + 2 * day + 15 * 3600, "1_2"},
        {"the last second of the battle days", cycle + 20 * day, "1_2"},
        {"a rest day", cycle + 22 * day, "2"},
        {"after the rest days", cycle + 26 * day, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(seasonPhase(c.now, first, 1, 20, 5, windows), c.phase) << c.name;
}

}  // namespace
}  // namespace kh::sea
