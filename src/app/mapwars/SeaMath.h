#pragma once
// The ocean battle's arithmetic of place and time, free of any module: the
// hop count between two ports under the passage rule, the arrow line drawn
// along a running attack or transport, the clock texts of the map screen,
// the room clock (protection, then fighting), the map refresh count and the
// season calendar.

#include <functional>
#include <string>
#include <vector>

namespace kh::sea {

// The unreachable answer of the path search.
inline constexpr int kUnreachable = 999;

// The hops of the shortest route from `from` to `to` over the `near` links,
// every link costing 1, or kUnreachable. Only passable ports (held by the
// player or an ally) may be crossed; an attack may end on any port, a
// transport only on a passable one. From and to being one port gives
// kUnreachable.
using NearFn = std::function<std::vector<int>(int port)>;
using PassFn = std::function<bool(int port)>;
int pathHops(int from, int to, bool transport, const NearFn& near, const PassFn& passable);

// The time of a sortie, a transport and the fuel of a movement.
inline int sortieTime(int hops) { return 5 + hops; }
inline int transportTime(int hops) { return hops; }
inline long long fuelCost(long long soldiers, long long time) { return soldiers * time; }

// The arrow line from source port B to the port A that holds the action:
// arrows 16 apart on the line node's own x axis, the node at the midpoint
// turned clockwise by `rotation` degrees, every arrow mirrored when A lies
// left of B.
struct ArrowLine {
    float midX = 0, midY = 0;
    float rotation = 0;
    bool mirrored = false;
    std::vector<float> arrowX;  // one per arrow
};
ArrowLine arrowLine(float ax, float ay, float bx, float by);

// Seconds from `now` to the server clock reading `end`, never below zero.
long long secondsLeft(long long end, long long now);
// Seconds as HH:MM:SS, each at least two digits, never below zero.
std::string clockText(long long seconds);

// The map screen's room clock at raw server time `now`: the caption key and
// the clock. While the protection lasts (now up to room start + protection)
// it counts to its end, hours taken within one day; then to the end of the
// fighting, which lasts `fightSeconds` after the protection.
struct RoomClock {
    std::string captionKey;
    std::string clock;
    bool protecting = false;
};
RoomClock roomClock(long long now, long long roomStart, long long protectSeconds, long long fightSeconds);
// Hours and minutes of a settings pair ("|h|m" read as {h, m}) as seconds.
long long pairSeconds(const std::vector<std::string>& hourMinute);

// The map refresh count: one step per second while the map screen is open;
// it asks for a refresh when the count reaches the threshold and then starts
// again from 1, so refreshes come every threshold - 1 steps after the first.
class RefreshCount {
public:
    explicit RefreshCount(int threshold = 30) : threshold_(threshold) {}
    // One second with the map open: true when a refresh is due (restart() follows).
    bool step() { return ++count_ >= threshold_; }
    void restart() { count_ = 1; }
    int count() const { return count_; }

private:
    int threshold_;
    int count_ = 0;
};

// A calendar date.
struct Date {
    int year = 1970, month = 1, day = 1;
    bool operator==(const Date&) const = default;
};
// Days since 1970-01-01 of a date, and back.
long long daysOf(const Date& d);
Date dateOf(long long days);

// The first day of the current season cycle: cycles of `cycleMonths`
// months, each starting on the first season's day of the month.
Date cycleStart(const Date& firstSeason, const Date& today, int cycleMonths);

// A sign-up window of the battle days, bounds in seconds of the day.
struct Window {
    int from = 0, to = 0;
};
// The phase of the season at wall-clock seconds `now` (seconds since 1970 on
// the server's wall clock): "0" before the first season, "1_1" in a sign-up
// window of the battle days, "1_2" on battle days outside them, "2" on rest
// days, "3" for the rest of the cycle.
std::string seasonPhase(long long now, const Date& firstSeason, int cycleMonths, int battleDays, int restDays,
                        const std::vector<Window>& windows);

}  // namespace kh::sea
