// The arithmetic of the port wars: times of day, the start flag and the war
// day, countdown texts, prices, the camp ranking, reports and the map's
// panning bounds and tap radii.

#include <gtest/gtest.h>

#include "app/mapwars/CampWarRules.h"

namespace kh::campwar {
namespace {

TEST(CampWarRules, TimesOfDayDropTheirFirstPiece) {
    // The piece before the first bar is ignored even when it is empty, so "x|20|30" and "|0|5"
    // both read from their second piece. dayTimeOf takes pieces already split, with the hour first
    // and nothing to drop.
    EXPECT_EQ(splitDayTime("x|20|30"), (DayTime{20, 30}));
    EXPECT_EQ(splitDayTime("|0|5"), (DayTime{0, 5}));
    EXPECT_FALSE(splitDayTime("20").has_value());
    EXPECT_FALSE(splitDayTime("").has_value());
    EXPECT_EQ(dayTimeOf({"21", "0"}), (DayTime{21, 0}));
    EXPECT_FALSE(dayTimeOf({"21"}).has_value());
}

// Each case passes in a lowered flag that is still being watched. At 0 seconds left the result
// equals that input, so the case shows a value carried through, not one computed as false.
TEST(CampWarRules, StartFlagRisesFiveMinutesAheadAndFallsAfterTheEnd) {
    struct Case {
        long long left, toEnd;
        bool isStart, needUpdate;
    } cases[] = {
        {301, 3901, false, true},  // 19:54:59 before a 20:00 start: not yet
        {300, 3900, true, true},   // 19:55:00
        {0, 3600, false, true},    // exactly at the start nothing changes
        {-1, 3599, true, true},    // running
        {-3601, -1, false, false}, // past the end: stop watching
    };
    for (const auto& c : cases) {
        auto [s, w] = startFlag(false, true, c.left, c.toEnd);
        EXPECT_EQ(s, c.isStart) << c.left;
        EXPECT_EQ(w, c.needUpdate) << c.left;
    }
}

// The result has three states: false and no value differ, because no value tells the caller to
// keep the flag it has. Six days and 23 hours is still short of seven days, while exactly seven is
// enough.
TEST(CampWarRules, WarDayWaitsForTheServerAge) {
    const long long now = 100 * 86400;
    EXPECT_EQ(warDay(now, now - (6 * 86400 + 23 * 3600), 7, true), false);
    EXPECT_EQ(warDay(now, now - 7 * 86400, 7, true), true);
    EXPECT_EQ(warDay(now, now - 7 * 86400, 7, false), std::nullopt) << "another weekday leaves the flag";
}

TEST(CampWarRules, CountdownTexts) {
    EXPECT_EQ(clockText(3723), "01:02:03");
    EXPECT_EQ(clockText(-5), "00:00:00");
    // 3700 seconds is one hour and 100 seconds, and the 100 seconds give 01:40.
    EXPECT_EQ(minutesSeconds(3700), "01:40") << "whole hours are dropped";
    EXPECT_EQ(endTimeLabel("01:02:03"), "02:03");
    EXPECT_EQ(endTimeLabel("00:00:00"), "00:00");
}

TEST(CampWarRules, PricesCountsAndBands) {
    EXPECT_EQ(repairPrice(0, 50, 100), 100);
    // Two at 50 on top of 100 make 200.
    EXPECT_EQ(repairPrice(2, 50, 100), 200);
    EXPECT_EQ(shownPortCount(0), 0);
    EXPECT_EQ(shownPortCount(3), 2);
    EXPECT_EQ(shownPlayerCount(-3), 0);
    // The first pair spells out its type so that the bare pairs after it can be deduced. 70 and 30
    // belong to the band above them.
    for (auto [morale, band] : {std::pair{70, 2}, {69, 1}, {30, 1}, {29, 0}}) EXPECT_EQ(moraleBand(morale), band) << morale;
}

// Port ids count up from 10, so the small lists used here never contain port 31; its holder is
// named only by sortCamps' second argument.
msg::CampData camp(int id, int resource, int ports) {
    msg::CampData c;
    c.set_campid(id);
    c.set_resource(resource);
    for (int i = 0; i < ports; ++i) c.add_portlist()->set_portid(10 + i);
    return c;
}

TEST(CampWarRules, CampsRankByResourceThenPortsThenTheCitadel) {
    std::vector<msg::CampData> camps = {camp(1, 500, 4), camp(2, 300, 9), camp(3, 500, 4)};
    sortCamps(camps, 3);
    EXPECT_EQ(camps[0].campid(), 3) << "the holder of port 31 first between equals";
    EXPECT_EQ(camps[1].campid(), 1);
    EXPECT_EQ(camps[2].campid(), 2);
    camps = {camp(1, 100, 2), camp(2, 100, 5)};
    sortCamps(camps, 0);
    EXPECT_EQ(camps[0].campid(), 2);
    EXPECT_EQ(emptyCamps().size(), 3u);
}

TEST(CampWarRules, ReportsKeepTheFiftyNewestNewestFirst) {
    std::vector<Report> list;
    // Times run from 1000 to 1050. The dropped report, i = 0, has type 12, which leaves 25 of each
    // type.
    for (int i = 0; i < 51; ++i) addReport(list, {i % 2 ? 11 : 12, {}, 0}, 1000 + i);
    EXPECT_EQ(list.size(), kReportLimit);
    EXPECT_EQ(list.front().serverTime, 1050);
    EXPECT_EQ(list.back().serverTime, 1001) << "the oldest went";
    EXPECT_EQ(reportTab(list, 1).size(), 25u);
    EXPECT_EQ(reportTab(list, 2).size(), 25u);
    EXPECT_TRUE(reportTab(list, 3).empty());
    EXPECT_TRUE(reportTab(list, 4).empty());
}

TEST(CampWarRules, MapStopsAtItsEdges) {
    // The third value is half a width and the fourth a full height: x stops at 900 - 568 = 332 and
    // y at 600 - 320 = 280.
    const MapBounds b{1800, 1200, 568, 640};
    struct Case {
        float cx, cy, x, y;
    } cases[] = {
        {0, 0, 0, 0},
        {-1000, 0, 568 - 900, 0},
        {1000, 0, 900 - 568, 0},
        {0, -1000, 0, 320 - 600},
        {0, 1000, 0, 600 - 320},
    };
    for (const auto& c : cases) {
        auto [x, y] = clampMap(c.cx, c.cy, b);
        EXPECT_FLOAT_EQ(x, c.x) << c.cx;
        EXPECT_FLOAT_EQ(y, c.y) << c.cy;
    }
    // A map narrower than 2R: below the lower bound takes it, anything else the upper one.
    const MapBounds narrow{1000, 1200, 640, 640};
    EXPECT_FLOAT_EQ(clampMap(-500, 0, narrow).first, 140);
    EXPECT_FLOAT_EQ(clampMap(0, 0, narrow).first, 140);
    EXPECT_FLOAT_EQ(clampMap(200, 0, narrow).first, -140);
}

TEST(CampWarRules, TapRadiiAreStrictAndDragsStartAtFivePixels) {
    EXPECT_TRUE(withinTap(49.9f, 0, kPortTapRadius));
    EXPECT_FALSE(withinTap(50, 0, kPortTapRadius));
    EXPECT_FALSE(withinTap(30, 40, kPortTapRadius)) << "exactly 50 away";
    EXPECT_TRUE(withinTap(20, 30, kSlotTapRadius));
    EXPECT_FALSE(withinTap(0, 40, kSlotTapRadius));
    // Each axis is judged alone: (4, 4) is about 5.7 pixels long yet does not pan, while 5 on one
    // axis does, in either direction.
    EXPECT_FALSE(pans(4, 4));
    EXPECT_TRUE(pans(0, -5));
}

}  // namespace
}  // namespace kh::campwar
