// The guild tournament's calendar read with the device's local calendar:
// the same wall-clock schedule gives the same phases, refresh codes, steps,
// rounds and countdowns under zones east and west of UTC.

#include <gtest/gtest.h>

#include "GuildTournamentTestWorld.h"
#include "ScopedTimeZone.h"
#include "app/contests/GuildBattlePVPSystem.h"

namespace kh::test {
namespace {

const char* const kGtZones[] = {"UTC0", "JST-9", "EST5"};

long long gtAt(int m, int d, int h, int mi = 0, int s = 0) { return gbpvp::at({2027, m, d}, h, mi) + s; }

TEST(GuildTournamentClock, PhasesCodesStepsAndRoundsFollowTheSeasonRow) {
    struct Case {
        int m, d, h, mi;
        int phase;
        const char* code;
        int step, round;  // of the phase's step function (0: not checked)
    } cases[] = {
        {2, 28, 23, 59, 0, "0", 0, 0},
        {3, 1, 0, 0, 1, "10", 0, 0},
        {3, 3, 20, 59, 1, "10", 0, 0},
        {3, 3, 21, 0, 2, "110", 1, 1},   // the preliminaries begin at the award time
        {3, 3, 21, 30, 2, "110", 1, 1},  // no results on the first day
        {3, 3, 22, 0, 2, "110", 1, 1},   // the rematch time of the first day: still round 1
        {3, 4, 20, 30, 2, "210", 2, 1},
        {3, 4, 21, 30, 2, "310", 3, 1},
        {3, 4, 22, 0, 2, "110", 1, 2},
        {3, 8, 20, 59, 2, "210", 2, 5},
        {3, 8, 21, 0, 3, "1110", 1, 1},  // the playoffs begin with c = a
        {3, 9, 20, 30, 3, "2110", 2, 1},
        {3, 9, 21, 0, 3, "1110", 1, 2},
        {3, 13, 21, 0, 4, "110", 1, 1},
        {3, 13, 21, 30, 4, "110", 1, 1},
        {3, 14, 21, 30, 4, "310", 3, 1},
        {3, 14, 22, 0, 4, "110", 1, 2},  // the all-server round turns an hour after the award
        {3, 17, 21, 0, 5, "1110", 1, 1},
        {3, 18, 20, 0, 5, "2110", 2, 1},
        {3, 22, 21, 0, 6, "4110", 0, 0},  // five days after the all-server playoffs began
        {3, 22, 20, 59, 5, "2110", 2, 5},
    };
    for (const char* zone : kGtZones) {
        ScopedTimeZone tz(zone);
        const auto s = gtSampleSeason();
        for (const auto& c : cases) {
            const long long t = gtAt(c.m, c.d, c.h, c.mi);
            const std::string at = std::string(zone) + " " + std::to_string(c.m) + "/" + std::to_string(c.d) + " " +
                                   std::to_string(c.h) + ":" + std::to_string(c.mi);
            EXPECT_EQ(gbpvp::phaseAt(s, t), c.phase) << at;
            EXPECT_EQ(gbpvp::freshCode(s, t), c.code) << at;
            if (c.step == 0) continue;
            std::pair<int, int> got;
            switch (c.phase) {
                case 2: got = gbpvp::prelimStep(s, t); break;
                case 3: got = gbpvp::playoffStep(s, t); break;
                case 4: got = gbpvp::allPrelimStep(s, t); break;
                default: got = gbpvp::allPlayoffStep(s, t); break;
            }
            EXPECT_EQ(got, std::make_pair(c.step, c.round)) << at;
        }
    }
}

TEST(GuildTournamentClock, TheCurrentSeasonIsTheLastWhoseSignUpDayHasCome) {
    for (const char* zone : kGtZones) {
        ScopedTimeZone tz(zone);
        const std::vector<gbpvp::Season> rows = {gtSampleSeason(1), gtSampleSeason(2, {2027, 3, 20}),
                                                 gtSampleSeason(3, {2027, 5, 1})};
        EXPECT_EQ(gbpvp::currentIndex(rows, gtAt(2, 1, 12)), 0) << zone << ": before any season, the first";
        EXPECT_EQ(gbpvp::currentIndex(rows, gtAt(3, 19, 23, 59)), 0) << zone;
        EXPECT_EQ(gbpvp::currentIndex(rows, gtAt(3, 20, 0)), 1) << zone;
        EXPECT_EQ(gbpvp::currentIndex(rows, gtAt(4, 5, 12)), 1) << zone;
        EXPECT_EQ(gbpvp::currentIndex({}, gtAt(4, 5, 12)), -1) << zone;
    }
}

TEST(GuildTournamentClock, CountdownsRunToThePhasesTargets) {
    struct Case {
        int m, d, h, mi;
        int tm, td, th, tmi;  // the target (0 month: none)
        long long plus;
    } cases[] = {
        {2, 28, 12, 0, 3, 1, 0, 0, 0},      // before sign-up: its first midnight
        {3, 2, 12, 0, 3, 3, 21, 0, 0},      // sign-up: its end
        {3, 4, 19, 0, 3, 4, 20, 0, 0},      // preliminaries, waiting: the first fight
        {3, 5, 20, 30, 3, 4, 21, 0, 86400}, // the second round's window: its end
        {3, 4, 21, 30, 3, 4, 21, 0, 3600},  // the results: the next match an hour after
        {3, 9, 19, 0, 3, 9, 20, 0, 0},
        {3, 14, 19, 0, 3, 13, 20, 0, 0},    // all-server preliminaries: built on their first (short) day
        {3, 22, 21, 0, 0, 0, 0, 0, 0},      // worship without a next season: nothing
    };
    for (const char* zone : kGtZones) {
        ScopedTimeZone tz(zone);
        const auto s = gtSampleSeason();
        for (const auto& c : cases) {
            const auto got = gbpvp::countdownTarget(s, nullptr, gtAt(c.m, c.d, c.h, c.mi));
            if (c.tm == 0) {
                EXPECT_FALSE(got.has_value()) << zone;
                continue;
            }
            ASSERT_TRUE(got.has_value()) << zone;
            EXPECT_EQ(*got, gtAt(c.tm, c.td, c.th, c.tmi) + c.plus) << zone << " " << c.m << "/" << c.d << " " << c.h;
        }
        const auto next = gtSampleSeason(2, {2027, 4, 1});
        EXPECT_EQ(gbpvp::countdownTarget(s, &next, gtAt(3, 25, 12)), gtAt(4, 1, 0)) << zone;
    }
    struct Parts {
        long long x, d, h, m, s;
    } parts[] = {{90061, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {-3600, -1, 23, 0, 0}, {-1, -1, 23, 59, 59}, {59, 0, 0, 0, 59}};
    for (const auto& p : parts) {
        const auto c = gbpvp::countdownParts(p.x);
        EXPECT_EQ(c.days, p.d) << p.x;
        EXPECT_EQ(c.hours, p.h) << p.x;
        EXPECT_EQ(c.minutes, p.m) << p.x;
        EXPECT_EQ(c.seconds, p.s) << p.x;
    }
}

}  // namespace
}  // namespace kh::test
