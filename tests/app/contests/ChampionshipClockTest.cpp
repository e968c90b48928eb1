// The championship's calendar and phase clock, read with the device's local
// calendar: the same wall-clock schedule under zones east and west of UTC.

#include <ctime>

#include <gtest/gtest.h>

#include "ScopedTimeZone.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/tables/GuildContestTables.h"

namespace kh::test {
namespace {

using Z = AllServerZBSystem;

// Times are pairs of hour and minute, so {"20", "0"} is 20:00. The _div pairs are the two parts of
// a round in minutes: 5 and 5 give the group stage its 600 second period, 10 and 10 give the
// knockout rounds of 1200 seconds. The expected values in the tests below are worked out from this
// row.
groupAreaBaseDataLib zbSampleRow() {
    groupAreaBaseDataLib r;
    r.id = 1;
    r.startDay = 15;
    r.signTime = std::vector<std::string>{"20", "0"};
    r.rankTime = std::vector<std::string>{"12", "0"};
    r.rankTime_div = std::vector<std::string>{"5", "5"};
    r.encourageTime = std::vector<std::string>{"20", "0"};
    r.allRankTime = std::vector<std::string>{"20", "0"};
    r.allRankTime_div = std::vector<std::string>{"10", "10"};
    r.allFinalTime = std::vector<std::string>{"20", "0"};
    r.allFinalTime_div = std::vector<std::string>{"10", "10"};
    return r;
}

// Turns a wall-clock time into an instant in whatever zone is set at the moment of the call, so it
// must run inside the ScopedTimeZone of the loop. The tm fields count years from 1900 and months
// from 0, hence the two subtractions.
long long localAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value makes mktime find out itself whether daylight saving applies; the zero left
    // by the initialiser would assert standard time.
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

// The inverse of localAt, under the same zone, so that a calendar instant can be checked by its
// day and hour on the wall.
std::tm localOf(long long t) {
    std::tm tm{};
    const std::time_t tt = static_cast<std::time_t>(t);
    localtime_r(&tt, &tm);
    return tm;
}

// In POSIX zone strings the sign is reversed: JST-9 lies nine hours east of UTC and EST5 five
// hours west. None of them names a daylight saving zone, so each day has 86400 seconds, which the
// age gate's arithmetic relies on.
const char* const kZones[] = {"UTC0", "JST-9", "EST5"};

TEST(ChampionshipClock, TheContestMonthFollowsTheDayOfTheMonth) {
    // The contest's last day is the 18th, so that day still belongs to the running month and the
    // 19th moves on to the next. In December the move also changes the year: 2027/12/19 gives
    // January 2028.
    struct Case {
        int y, mo, d;
        int wantY, wantMo;
    } cases[] = {
        {2027, 3, 1, 2027, 3}, {2027, 3, 18, 2027, 3}, {2027, 3, 19, 2027, 4}, {2027, 12, 19, 2028, 1}, {2027, 12, 31, 2028, 1},
    };
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            const auto cal = zb::calendar(zbSampleRow(), localAt(c.y, c.mo, c.d, 10));
            const std::tm start = localOf(cal.startTime);
            EXPECT_EQ(start.tm_year + 1900, c.wantY) << zone << " " << c.mo << "/" << c.d;
            EXPECT_EQ(start.tm_mon + 1, c.wantMo) << zone << " " << c.mo << "/" << c.d;
            EXPECT_EQ(start.tm_mday, 15);
            EXPECT_EQ(start.tm_hour, 0);
            const std::tm sign = localOf(cal.baomingTime);
            EXPECT_EQ(sign.tm_hour, 20) << zone;
            const std::tm top4 = localOf(cal.top4StartTime);
            EXPECT_EQ(top4.tm_mday, 18) << zone;
            // The first match of the last day takes a full round of 20 minutes and the final's
            // window closes 300 seconds into the next, 1500 seconds after the start.
            EXPECT_EQ(cal.finalEndTime, cal.top4StartTime + 20 * 60 + 300);
            EXPECT_EQ(cal.period(), 600);
        }
    }
}

// The phase depends on the instant and on the phase before it, so each row gives both. At 300
// seconds into a round the preparation turns into the battle step; one second later that battle
// step has already become waiting.
TEST(ChampionshipClock, PhasesByTheWindowsOfTheCalendar) {
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        const auto c = zb::calendar(zbSampleRow(), localAt(2027, 3, 10));
        struct Case {
            long long t;
            int before, want;
        } cases[] = {
            {c.startTime - 1, 0, Z::STEP_WAITING},
            {c.startTime, Z::STEP_WAITING, Z::STEP_BAOMING},
            {c.baomingTime, Z::STEP_BAOMING, Z::STEP_POST_BAO},
            {c.preStartTime, Z::STEP_POST_BAO, Z::STEP_PRE_READY},
            {c.preStartTime + 299, Z::STEP_PRE_READY, Z::STEP_PRE_READY},
            {c.preStartTime + 300, Z::STEP_PRE_READY, Z::STEP_PRE_BATTLE},
            {c.preStartTime + 301, Z::STEP_PRE_BATTLE, Z::STEP_PRE_WAITING},
            // the last ten seconds of a round wait, whatever came before, unless the round is still being computed
            {c.preStartTime + 590, Z::STEP_PRE_READY, Z::STEP_PRE_WAITING},
            {c.preStartTime + 590, Z::STEP_PRE_CALC, Z::STEP_PRE_CALC},
            {c.preStartTime + 1200, Z::STEP_PRE_CALC, Z::STEP_PRE_CALC},
            {c.encourageStartTime, Z::STEP_PRE_CALC, Z::STEP_ENCOURAGE},
            {c.finalStartTime, Z::STEP_ENCOURAGE, Z::STEP_FINAL_32_16},
            {c.finalStartTime + 1200, Z::STEP_FINAL_32_16, Z::STEP_FINAL_16_8},
            {c.finalStartTime + 2400, Z::STEP_FINAL_16_8, Z::STEP_FINAL_8_4},
            {c.top4StartTime, Z::STEP_FINAL_8_4, Z::STEP_FINAL_4_2},
            {c.finalEndTime - 1, Z::STEP_FINAL_4_2, Z::STEP_FINAL_2_1},
            {c.finalEndTime, Z::STEP_FINAL_2_1, Z::STEP_WAITING},
        };
        for (const auto& k : cases) EXPECT_EQ(zb::phaseAt(c, k.t, k.before), k.want) << zone << " t-start=" << k.t - c.startTime;
        // The first second of a round still counts to the round before.
        EXPECT_EQ(zb::roundAt(c, c.preStartTime + 600), 1);
        // Counted from the start of the group stage, second 600 is still round 1 and second 601 is
        // round 2. Before the start the number is not positive, which tells callers that no round
        // has begun.
        EXPECT_EQ(zb::roundAt(c, c.preStartTime + 601), 2);
        EXPECT_LE(zb::roundAt(c, c.preStartTime - 5), 0);
    }
}

// The threshold of 3801600 seconds is 44 days of 86400. The server opens at 15:30, so a count from
// the opening instant would still be 55800 seconds short in the first row, where the gate must
// already be lit.
TEST(ChampionshipClock, TheServerAgeGateCountsFromTheOpeningDaysMidnight) {
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        const long long opened = localAt(2027, 1, 1, 15, 30);
        const long long midnight = localAt(2027, 1, 1);
        // Days left are rounded up: one second short of the threshold still counts as 1 day. In
        // the last row the first contest starts a second after now, so the gate is lit with no
        // days left but not yet open.
        struct Case {
            long long now, first;
            bool lit, open;
            long long days;
        } cases[] = {
            {midnight + 3801600, 0, true, true, 0},
            {midnight + 3801599, 0, false, false, 1},
            {midnight + 3801600 - 86400 * 3, 0, false, false, 3},
            {midnight + 3801600, midnight + 3801601, true, false, 0},
        };
        for (const auto& c : cases) {
            const auto g = zb::ageGate(c.now, opened, c.first);
            EXPECT_EQ(g.lit, c.lit) << zone;
            EXPECT_EQ(g.open, c.open) << zone;
            EXPECT_EQ(g.daysLeft, c.days) << zone;
        }
    }
}

TEST(ChampionshipClock, RedDotKeysNameTheMonthWithoutALeadingZero) {
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        // The suffix is appended as given, so it must bring its own underscore.
        EXPECT_EQ(zb::redDotKey(localAt(2017, 3, 5, 12), "_PreGame"), "ALLSERVERZB_2017_3_PreGame");
        EXPECT_EQ(zb::redDotKey(localAt(2017, 12, 17, 12), "_Final"), "ALLSERVERZB_2017_12_Final");
    }
}

// Quarters are rounded up, so 76 of 100 gives 4 while 75 gives 3, and a ship with a single point
// left still shows 1. Zero and negative hit points both give 0.
TEST(ChampionshipClock, QuartersOfHitPointsLeft) {
    struct Case {
        long long now, max;
        int want;
    } cases[] = {{76, 100, 4}, {75, 100, 3}, {1, 100, 1}, {0, 100, 0}, {-5, 100, 0}, {100, 100, 4}};
    for (const auto& c : cases) EXPECT_EQ(zb::leftQuarters(c.now, c.max), c.want) << c.now;
}

}  // namespace
}  // namespace kh::test
