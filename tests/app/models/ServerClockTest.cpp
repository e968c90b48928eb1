#include <gtest/gtest.h>

#include <array>

#include "ModelWorld.h"
#include "ScopedTimeZone.h"

namespace kh::test {
namespace {

// A device in Berlin (UTC+1, UTC+2 in summer) against a server in zone 8,
// one second before and at each 2026 switch (29 March and 25 October, 01:00 UTC).
TEST(ServerClock, DaylightSavingMovesTheShiftedClockButNotTheServerWallClock) {
    ScopedTimeZone berlin("Europe/Berlin");
    ModelWorld w;
    w.clock.setDeviceOffset(&ServerClock::localOffset);
    w.clock.setTimeZone(8);
    struct Case { long long raw; long long deviceOffset; WallClock server; };
    const Case cases[] = {
        {1774745999, 3600, {2026, 3, 29, 8, 59, 59, 0}},
        {1774746000, 7200, {2026, 3, 29, 9, 0, 0, 0}},
        {1792889999, 7200, {2026, 10, 25, 8, 59, 59, 0}},
        {1792890000, 3600, {2026, 10, 25, 9, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        w.clock.setServerTime(c.raw);
        EXPECT_EQ(w.clock.deviceOffset(c.raw), c.deviceOffset) << c.raw;
        EXPECT_EQ(w.clock.getServerTime(), c.raw - c.deviceOffset + 8 * 3600) << c.raw;
        EXPECT_EQ(w.clock.timeZoneChange(c.raw), w.clock.getServerTime()) << c.raw;
        const WallClock s = w.clock.serverWallClock();
        EXPECT_EQ((std::array{s.year, s.month, s.day, s.hour, s.minute, s.second, s.weekday}),
                  (std::array{c.server.year, c.server.month, c.server.day, c.server.hour, c.server.minute,
                              c.server.second, c.server.weekday}))
            << c.raw;
    }
    // Ticking over the spring switch keeps the server's wall clock steady.
    w.clock.setServerTime(1774745999);
    w.clock.addServerTime();
    EXPECT_EQ(w.clock.serverWallClock().hour, 9);
    EXPECT_EQ(w.clock.serverWallClock().minute, 0);
}

}  // namespace
}  // namespace kh::test
