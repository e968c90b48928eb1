// The windows and countdowns of the activities read the same on every device
// zone: each case runs under several device zones with the server at UTC+8.

#include <gtest/gtest.h>

#include "ActivityModelTestWorld.h"
#include "ScopedTimeZone.h"
#include "app/activities/ActivityRules.h"

namespace kh::test {
namespace {

Countdown cd(long long d, int h, int m, int s) { return Countdown{d, h, m, s}; }

// A negative rest counts as zero, and 90061 carries into each unit once: 86400 + 3600 + 60 + 1.
TEST(ActivityClockSplit, SecondsBreakDownIntoDaysHoursMinutesSeconds) {
    const struct {
        long long left;
        Countdown want;
    } cases[] = {
        {1, cd(0, 0, 0, 1)},       {59, cd(0, 0, 0, 59)},     {60, cd(0, 0, 1, 0)},     {3599, cd(0, 0, 59, 59)},
        {3600, cd(0, 1, 0, 0)},    {86399, cd(0, 23, 59, 59)}, {86400, cd(1, 0, 0, 0)}, {90061, cd(1, 1, 1, 1)},
        {0, cd(0, 0, 0, 0)},       {-5, cd(0, 0, 0, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(activityclock::split(c.left), c.want) << c.left;
}

// Members are built in declaration order, so the device zone is in place before the world is
// constructed and is torn down only after it. Keep zone above w.
class ActivityClockZones : public ::testing::TestWithParam<const char*> {
protected:
    ScopedTimeZone zone{GetParam()};
    ActivityModelWorld w;
};

INSTANTIATE_TEST_SUITE_P(DeviceZones, ActivityClockZones, ::testing::ValuesIn(deviceZones()));

// Both openings on 10 March end at 00:00 on 24 March. The opening day counts as the first of the
// fourteen even when one second of it is left, and at the end instant itself the window is already
// empty.
TEST_P(ActivityClockZones, StartActivityRunsToTheMidnightEndingTheFourteenthServerDay) {
    EXPECT_FALSE(w.opening->getStartTime()) << "no server-open time yet";
    EXPECT_FALSE(w.opening->getServerStartTime());

    // Opened at 00:00:00 server time: exactly 14 days.
    const long long open = serverLocal(2026, 3, 10);
    w.opening->setStartTime(open);
    w.at(open);
    EXPECT_EQ(w.opening->getStartTime(), cd(14, 0, 0, 0));
    w.at(open + 14 * 86400 - 1);
    EXPECT_EQ(w.opening->getStartTime(), cd(0, 0, 0, 1));
    w.at(open + 14 * 86400);
    EXPECT_FALSE(w.opening->getStartTime());

    // Opened at 23:59:59: 13 days and one second.
    const long long late = serverLocal(2026, 3, 10, 23, 59, 59);
    w.opening->setStartTime(late);
    w.at(late);
    EXPECT_EQ(w.opening->getStartTime(), cd(13, 0, 0, 1));
}

// The count follows elapsed time, not calendar days: opened at 15:00, the server passes midnight
// nine hours later, yet the result stays 0 until a full 86400 seconds have gone by.
TEST_P(ActivityClockZones, DaysOpenCountWholeDaysSinceTheOpeningInstant) {
    EXPECT_FALSE(w.opening->daysOpen());
    const long long open = serverLocal(2026, 3, 10, 15);
    w.opening->setStartTime(open);
    w.at(open + 86400 - 60);
    EXPECT_EQ(w.opening->daysOpen(), 0);
    w.at(open + 86400);
    EXPECT_EQ(w.opening->daysOpen(), 1);
    // Other features compare the shifted form with the shifted clock.
    EXPECT_EQ(w.clock->getServerTime() - *w.opening->getServerStartTime(), 86400);
}

// At 10:00 server time 14 hours remain to midnight. Day 7 is the last open day of XSPQ and
// LimitWar, day 30 that of JXTZ, and each is closed on the day after.
TEST_P(ActivityClockZones, RegistrationWindowsCloseAtServerMidnights) {
    w.at(serverLocal(2026, 5, 4, 10));
    w.playerRecord(7);
    EXPECT_EQ(w.opening->getXSPQTime(), cd(0, 14, 0, 0));
    EXPECT_EQ(w.opening->getLimitWarTime(), cd(0, 14, 0, 0));
    w.playerRecord(8);
    EXPECT_FALSE(w.opening->getXSPQFlag());
    EXPECT_FALSE(w.opening->getLimitWarFlag());

    w.playerRecord(30);
    EXPECT_EQ(w.opening->getJXTZTime(), cd(0, 14, 0, 0));
    w.playerRecord(31);
    EXPECT_FALSE(w.opening->getJXTZFlag());
}

// At 18:30 the second registration day has 5:30 left to server midnight; the first day has one day
// more. On the third day there is no window at all, which differs from a countdown of zero.
TEST_P(ActivityClockZones, NextDayGiftFollowsTheServerDayNotTheDevices) {
    w.at(serverLocal(2026, 5, 4, 18, 30));
    const struct {
        int regDays;
        Window want;
    } cases[] = {{3, std::nullopt}, {2, cd(0, 5, 30, 0)}, {1, cd(1, 5, 30, 0)}};
    for (const auto& c : cases) {
        w.playerRecord(c.regDays);
        EXPECT_EQ(w.opening->getNextDayTime(), c.want) << c.regDays;
    }
}

// The first argument stays at registration day 1, so the seven-day window is open throughout and
// the registration instant decides. The limit is exclusive: registering exactly
// kLimitWarLateRegistration after the opening day's last second closes it, one second earlier does
// not.
TEST_P(ActivityClockZones, LimitWarIsCutForPlayersRegisteredThirteenDaysAfterTheOpeningDay) {
    const long long open = serverLocal(2026, 3, 10, 15);
    const long long openingDayEnd = serverLocal(2026, 3, 10, 23, 59, 59);
    w.at(serverLocal(2026, 3, 24, 10));
    w.playerRecord(1, openingDayEnd + activityrules::kLimitWarLateRegistration, open);
    EXPECT_FALSE(w.opening->getLimitWarTime());
    w.playerRecord(1, openingDayEnd + activityrules::kLimitWarLateRegistration - 1, open);
    EXPECT_TRUE(w.opening->getLimitWarTime());

    // Registered before the cut-off existed: only the seven days count.
    w.playerRecord(1, activityrules::kLimitWarCutoffFrom - 1, 1000000000);
    EXPECT_TRUE(w.opening->getLimitWarTime());
}

TEST_P(ActivityClockZones, RechargeEveryDayFollowsTheSwitchOfTwentyEight) {
    const long long now = serverLocal(2026, 5, 4, 10);
    w.at(now);
    w.playerRecord(3, now - 2 * 86400);
    EXPECT_FALSE(w.opening->getRechargeEveryDayTime()) << "no switch record";

    // Started before the player registered: the 14 registration days.
    w.switches({{28, true, now - 30 * 86400, now + 3600}});
    // On registration day 3 at 10:00, 14 hours of today and the 11 days from 4 to 14 remain. The
    // switch's own end, one hour ahead, plays no part here.
    EXPECT_EQ(w.opening->getRechargeEveryDayTime(), cd(11, 14, 0, 0));

    // Started after: the switch's own window.
    w.switches({{28, true, now - 86400, now + 3600}});
    EXPECT_EQ(w.opening->getRechargeEveryDayTime(), cd(0, 1, 0, 0));
    w.at(now + 3600);
    // Unlike the start activity, this end is inclusive: at the end second the window still exists
    // with a zero countdown, and it is gone one second later.
    EXPECT_EQ(w.opening->getRechargeEveryDayTime(), cd(0, 0, 0, 0)) << "its end is still open";
    w.at(now + 3601);
    EXPECT_FALSE(w.opening->getRechargeEveryDayFlag());
}

// At 23:00 one hour of the server day is left, so day 14 shows one hour and day 1 shows that hour
// plus 13 whole days.
TEST_P(ActivityClockZones, RedShipClosesWithItsFourteenthRegistrationDay) {
    w.at(serverLocal(2026, 5, 4, 23));
    w.switches({{57}});
    const struct {
        int regDays;
        Countdown want;
        bool open;
    } cases[] = {{14, cd(0, 1, 0, 0), true}, {1, cd(13, 1, 0, 0), true}, {15, cd(0, 0, 0, 0), false}};
    // The switch list is sent once, before the loop. Day 15 has to stay the last row, because the
    // stored flag checked after the loop is the one its closed query leaves.
    for (const auto& c : cases) {
        w.playerRecord(c.regDays);
        EXPECT_EQ(w.flags->countdownOf(57), c.want) << c.regDays;
        EXPECT_EQ(w.flags->isOpen(57), c.open) << c.regDays;
    }
    EXPECT_FALSE(w.flags->storedFlag(57)) << "the closed flag is stored";
}

// Opened on 10 March, the contest runs between 00:00 on 12 March and 22:00 on 16 March, both
// instants excluded. One second after the start 4 days 21:59:59 remain; before the start the
// countdown is zero rather than the time until it begins.
TEST_P(ActivityClockZones, PowerContestRunsFromTheThirdServerDayAndShowsNoCountdownBefore) {
    w.playerRecord(10, 0, serverLocal(2026, 3, 10, 15));
    w.at(serverLocal(2026, 3, 1));
    w.switches({{69}});
    const struct {
        long long at;
        bool open;
        Countdown left;
    } cases[] = {
        {serverLocal(2026, 3, 11, 22), false, cd(0, 0, 0, 0)},
        {serverLocal(2026, 3, 12), false, cd(0, 0, 0, 0)},
        {serverLocal(2026, 3, 12, 0, 0, 1), true, cd(4, 21, 59, 59)},
        {serverLocal(2026, 3, 16, 21, 59, 59), true, cd(0, 0, 0, 1)},
        {serverLocal(2026, 3, 16, 22), false, cd(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        w.at(c.at);
        // Sent again for each row after the clock has moved, so that a flag left by an earlier
        // closed row does not decide this one.
        w.switches({{69}});
        EXPECT_EQ(w.flags->isOpen(69), c.open) << c.at;
        EXPECT_EQ(w.flags->countdownOf(69), c.left) << c.at;
    }
}

// The gate looks at the switch's start, not at the current time. Counted from 23:59:59 on 10
// March, id 39 needs a start at least two days later and id 49 six days; one second less keeps
// them closed. The clock stands at 20 March, after all these starts.
TEST_P(ActivityClockZones, OpeningDayGatesCountFromTheLastSecondOfTheOpeningDay) {
    w.playerRecord(10, 0, serverLocal(2026, 3, 10, 15));
    w.at(serverLocal(2026, 3, 20));
    const struct {
        int id;
        long long start;
        bool open;
    } cases[] = {
        {39, serverLocal(2026, 3, 12, 23, 59, 59), true},
        {39, serverLocal(2026, 3, 12, 23, 59, 58), false},
        {49, serverLocal(2026, 3, 16, 23, 59, 59), true},
        {49, serverLocal(2026, 3, 16, 23, 59, 58), false},
    };
    for (const auto& c : cases) {
        w.switches({{c.id, true, c.start}});
        EXPECT_EQ(w.flags->isOpen(c.id), c.open) << c.id << " " << c.start;
    }
}

TEST_P(ActivityClockZones, SelfClosingFlagsCloseAtTheirEnd) {
    const long long now = serverLocal(2026, 5, 4, 12);
    w.at(now - 10);
    w.switches({{90, true, now - 86400, now}, {92, true, now - 86400, now + 1}});
    // Checked ten seconds before the end, so the false read later proves a change and not a flag
    // that was never set.
    ASSERT_TRUE(w.flags->storedFlag(90));
    w.at(now);
    EXPECT_FALSE(w.flags->isOpen(90)) << "its end is reached";
    EXPECT_FALSE(w.flags->storedFlag(90)) << "and the closed flag is stored";
    EXPECT_TRUE(w.flags->isOpen(92)) << "one second is left";
}

// Ten hours after the start, the 48 of "48|3" gives 48 - 10 = 38 hours, or 1 day 14 hours. With a
// pack held, the countdown runs to the switch's end instead: 5 days less 10 hours.
TEST_P(ActivityClockZones, SuperSupplyCountsToThePurchaseWindowUntilAPackIsHeld) {
    const long long start = serverLocal(2026, 5, 4, 8);
    w.at(start + 10 * 3600);
    bool holds = false;
    // Captures holds by reference, so changing the variable alters the next countdown without
    // sending the switches again. The variable must outlive the calls that use the callback.
    w.flags->holdsSuperSupplyPack = [&holds] { return holds; };
    w.switches({{75, true, start, start + 5 * 86400, "48|3"}});
    EXPECT_EQ(w.flags->countdownOf(75), cd(1, 14, 0, 0));
    holds = true;
    EXPECT_EQ(w.flags->countdownOf(75), cd(4, 14, 0, 0));
    holds = false;
    w.switches({{75, true, start, start + 5 * 86400, "x"}});
    EXPECT_EQ(w.flags->countdownOf(75), cd(4, 14, 0, 0)) << "no stated window: to the end";
}

}  // namespace
}  // namespace kh::test
