/*
 * Pins the number, duration, cost, 32-bit word and power helpers to worked values. Most cases sit
 * on an edge: a zero part, a negative time, a shift by the full word width, an empty argument list
 * or a sum that must be rounded down.
 */
#include "app/shell/utils/NumberUtils.h"

#include <gtest/gtest.h>

#include "app/shell/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"

using namespace kh;

TEST(IntUtil, CoverageAndShort) {
    EXPECT_EQ(IntUtil::coverage(7), "07");
    EXPECT_EQ(IntUtil::coverage(123), "123");
    EXPECT_EQ(IntUtil::coverage(5, 3), "005");
    // 12345 splits into 1 x 10000, 2 x 1000 and 345; a part that is zero is left out, as in the
    // next two cases.
    EXPECT_EQ(IntUtil::short_(12345), "1W2K345");
    EXPECT_EQ(IntUtil::short_(10500), "1W500");
    EXPECT_EQ(IntUtil::short_(2000), "2K");
    EXPECT_EQ(IntUtil::short_(999), "999");
}

TEST(DateUtil, Durations) {
    // With no localised texts loaded the unit keys show as themselves.
    ModuleSet set;
    set.add<Config_LocaleText>();
    // 90061 is 86400 + 3600 + 60 + 1, so each unit appears once; with the flag set the day becomes
    // 24 more hours.
    EXPECT_EQ(DateUtil::encodeHour(90061), "1d01:01:01");
    EXPECT_EQ(DateUtil::encodeHour(90061, true), "25:01:01");
    // Seconds are dropped here but kept for 3601, where there is no day; the flag keeps them in
    // both.
    EXPECT_EQ(DateUtil::encodeDate(90061), "1d1h1m");
    EXPECT_EQ(DateUtil::encodeDate(3601), "1h1s");
    EXPECT_EQ(DateUtil::encodeDate(90061, true), "1d1h1m1s");
    EXPECT_EQ(DateUtil::secondsToString(0), "");
    EXPECT_EQ(DateUtil::dhms(-3725), "-1 h 2 m");
    // Negative time borrows from the day: -1 second is second 59 of day -1.
    auto d = DateUtil::timeToDate(-1);
    EXPECT_EQ(d.seconds, 59);
    EXPECT_EQ(d.day, -1);
}

TEST(CostUtil, SpeedUpCost) {
    EXPECT_EQ(CostUtil::speedUpCost(0), 1);
    EXPECT_EQ(CostUtil::speedUpCost(3600), 1);
    // One second past the hour already costs the next unit.
    EXPECT_EQ(CostUtil::speedUpCost(3601), 2);
}

TEST(Bit, WordOperations) {
    EXPECT_EQ(bit::_or({4, 2, 1}), 7u);
    EXPECT_EQ(bit::_or({}), 0u);
    EXPECT_EQ(bit::_and({-1, 255}), 255u);
    EXPECT_EQ(bit::_and({}), 4294967295u);
    EXPECT_EQ(bit::_not(0), 4294967295u);
    EXPECT_EQ(bit::_lshift(1, 31), 2147483648u);
    // A plain C++ shift of a 32-bit value by 32 is undefined, so the helper has to handle this
    // count itself.
    EXPECT_EQ(bit::_lshift(1, 32), 0u);
    EXPECT_EQ(bit::_lshift(3, 1), 6u);
    EXPECT_EQ(bit::_lshift(3, -4), 3u);
    EXPECT_EQ(bit::_rshift(4294967295.0, 28), 15u);
    EXPECT_EQ(bit::_d2b(-1), std::vector<int>(32, 1));
    // Too large for 32 bits, this saturates to ones, while the negative multiple of 2^32 below
    // wraps to zeros.
    EXPECT_EQ(bit::_d2b(5e10), std::vector<int>(32, 1));
    EXPECT_EQ(bit::_d2b(-4294967296.0), std::vector<int>(32, 0));
    EXPECT_EQ(bit::_b2d(bit::_d2b(123456.7)), 123456u);
}

TEST(Bit, WeightsRunFromTheTopBitDown) {
    EXPECT_EQ(bit::data32.front(), 2147483648u);
    EXPECT_EQ(bit::data32.back(), 1u);
    for (std::size_t i = 0; i + 1 < bit::data32.size(); ++i) EXPECT_EQ(bit::data32[i], 2 * bit::data32[i + 1]) << i;
    // _b2d is the sum of the weights of the one bits.
    std::vector<int> bits(32, 0);
    // Positions 0 and 30 weigh 2147483648 and 2.
    bits[0] = bits[30] = 1;
    EXPECT_EQ(bit::_b2d(bits), bit::data32[0] + bit::data32[30]);
}

TEST(EmberUtils, Power) {
    EXPECT_EQ(EmberUtils::getPowerBy(100, 50, 300, 20000, 30000), 100 + 50 + 100 + 100);
    // The record form reads the same five fields; the sum is rounded down once.
    struct Case { EmberUtils::PowerRecord r; long long power; };
    const Case cases[] = {
        {{100, 50, 300, 20000, 30000}, 350},
        {{10, 0, 1, 0, 0}, 10},          // 10 + 1/3
        {{3, 0, 0, 10000, 0}, 3},        // 3 + 1.5 * 0.5
        {{0, 7, 0, 0, 0}, 7},
        {{-10, 0, 0, 0, 0}, -10},
        {{-10, 0, 1, 0, 0}, -10},        // -9.67 rounds down
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EmberUtils::getPower(c.r), c.power) << c.r.attack << " " << c.r.maxblood;
        EXPECT_EQ(EmberUtils::getPower(c.r),
                  EmberUtils::getPowerBy(c.r.attack, c.r.defend, c.r.maxblood, c.r.crit, c.r.uncrit));
    }
}
