// The day-change check: one dispatch per change of the server's weekday,
// counted from the raw clock and the server's zone, whatever the device's zone.
#include "CampaignWorld.h"

#include <algorithm>

#include "app/campaign/LeytebaySystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/ServerClock.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/shell/managers/EventManager.h"

namespace kh::test {
namespace {

constexpr long long kThursdayMidnightUtc = 1700697600;  // 2023-11-23 00:00 UTC, a Thursday

TEST(DayCheck, WeekdayOfTheServerWallClock) {
    struct Case {
        long long raw;
        int zone, weekday;
    } cases[] = {
        {0, 0, 4},                                   // 1970-01-01, Thursday
        {kThursdayMidnightUtc - 1, 0, 3},            // Wednesday 23:59:59
        {kThursdayMidnightUtc - 3600, 1, 4},         // 23:00 UTC is midnight in zone +1
        {kThursdayMidnightUtc + 3599, -1, 3},        // 00:59 UTC is still Wednesday in zone -1
        {kThursdayMidnightUtc + 7 * 86400, 0, 4},    // a week later
        {-1, 0, 3},                                  // before 1970
    };
    for (const auto& c : cases) EXPECT_EQ(DayCheckSystem::weekdayOf(c.raw, c.zone), c.weekday) << c.raw << " " << c.zone;
}

TEST(DayCheck, DispatchesOncePerNewServerDayUnderEitherDeviceZone) {
    // (server zone, device offset): midnight of the server is at 16:00 UTC in zone +8.
    const std::pair<int, long long> zones[] = {{0, 0}, {8, -7 * 3600}};
    for (const auto& [zone, device] : zones) {
        CampaignWorld w;
        int newDays = 0;
        Subscription told;
        listen<ports::ServerDayBegan>(told, [&newDays](const ports::ServerDayBegan&) { ++newDays; });
        ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(device));
        w.player().setTimeZone(zone);
        const long long midnight = kThursdayMidnightUtc - zone * 3600LL;
        auto tickAt = [&](long long raw) {
            w.player().setServerTime(raw);
            DayCheckSystem::instance().checkDays();
        };
        tickAt(midnight - 10);
        EXPECT_TRUE(w.sent().empty()) << "the first tick only records the day";
        tickAt(midnight - 1);
        EXPECT_TRUE(w.sent().empty());
        tickAt(midnight);
        ASSERT_FALSE(w.sent().empty()) << zone;
        EXPECT_TRUE(std::find(w.sent().begin(), w.sent().end(), "DceShopData") != w.sent().end()) << zone;
        EXPECT_EQ(newDays, 1) << zone;
        const auto afterFirst = w.sent().size();
        tickAt(midnight + 1);
        tickAt(midnight + 86399);
        EXPECT_EQ(w.sent().size(), afterFirst) << "the same day sends nothing";
        tickAt(midnight + 86400);
        EXPECT_EQ(w.sent().size(), 2 * afterFirst) << "the next midnight sends again";
        tickAt(midnight + 86400 + 7 * 86400);
        EXPECT_EQ(w.sent().size(), 2 * afterFirst) << "a pause of a whole week lands on the same weekday";
        tickAt(midnight - 86400);
        EXPECT_EQ(w.sent().size(), 3 * afterFirst) << "a jump back to another weekday counts";
    }
}

TEST(DayCheck, StepsOfClosedScreensAndLowLevelsSendNothing) {
    CampaignWorld w;
    w.tables.set.add<LeytebaySystem>();
    w.player().setLevel(10);
    w.player().setServerTime(kThursdayMidnightUtc - 1);
    DayCheckSystem::instance().checkDays();
    w.player().setServerTime(kThursdayMidnightUtc);
    DayCheckSystem::instance().checkDays();
    const auto plane = [&w] {
        const auto sent = w.sent();
        return std::find(sent.begin(), sent.end(), "DceAirPlaneStageOpt") != sent.end();
    };
    EXPECT_FALSE(plane()) << "the plane stages are asked for from their level";
    for (const auto& s : w.sent())
        EXPECT_TRUE(s != "DceAnniversaryReview" && s != "DceCoastalStormOp" && s != "DceFleetGuess") << s;
    w.player().setLevel(140);
    w.player().setServerTime(kThursdayMidnightUtc + 86400);
    DayCheckSystem::instance().checkDays();
    EXPECT_TRUE(plane());
}

// The day's requests go out in one order whoever asks: the shop's and the
// guild tournament's first, then each listener of the day at its place, the
// campaign's own among the others' (a listener here stands for the events'
// and the wars' places, and notes how many requests went before it).
TEST(DayCheck, TheCampaignsDayRequestsGoAtTheirPlacesAmongTheOthers) {
    CampaignWorld w;
    w.tables.set.add<LeytebaySystem>();
    w.player().setLevel(140);
    std::vector<std::pair<int, std::size_t>> marks;
    std::vector<Subscription> held;
    namespace turn = ports::dayturn;
    for (int place : {turn::kEventDraws, turn::kEventScreens, turn::kEventShops, turn::kArmamentPages, turn::kEventThunder})
        listen<ports::ServerDayBegan>(held, [&, place](const ports::ServerDayBegan&) { marks.emplace_back(place, w.sent().size()); }, place);
    w.player().setServerTime(kThursdayMidnightUtc - 1);
    DayCheckSystem::instance().checkDays();
    const std::size_t before = w.sent().size();  // what the level asked for, not the day's
    w.player().setServerTime(kThursdayMidnightUtc);
    DayCheckSystem::instance().checkDays();
    const auto all = w.sent();
    const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    for (auto& m : marks) m.second -= before;
    const std::vector<std::string> first = {"DceDayDayOrange", "DceShopData", "DceNewGuildBattleSupportInfo",
                                            "DceNewGuildBattlePlayerInfo"};
    ASSERT_GE(sent.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 4), first);
    ASSERT_EQ(marks.size(), 5u);
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) EXPECT_LT(marks[i].first, marks[i + 1].first) << "by place";
    auto indexOf = [&](const char* name) {
        return static_cast<std::size_t>(std::find(sent.begin(), sent.end(), name) - sent.begin());
    };
    // The plane stages after the armament pages and before the thunder event.
    const auto plane = indexOf("DceAirPlaneStageOpt");
    ASSERT_LT(plane, sent.size());
    EXPECT_GE(plane, marks[3].second);
    EXPECT_LT(plane, marks[4].second);
    EXPECT_EQ(marks[0].second, first.size()) << "nothing of the campaign's goes before the first events";
}

// The day change asks for the guild tournament's support and player info
// behind the no-image loading frame, once for each request.
TEST(DayCheck, TheGuildTournamentRefreshesWaitBehindTheNoImageFrame) {
    CampaignWorld w;
    auto& frame = ModuleSet::current()->add<LoadingFrame>();
    w.player().setLevel(10);
    w.player().setServerTime(kThursdayMidnightUtc - 1);
    DayCheckSystem::instance().checkDays();
    w.player().setServerTime(kThursdayMidnightUtc);
    DayCheckSystem::instance().checkDays();
    for (const char* name : {"DceNewGuildBattleSupportInfo", "DceNewGuildBattlePlayerInfo"})
        EXPECT_TRUE(std::find(w.sent().begin(), w.sent().end(), name) != w.sent().end()) << name;
    EXPECT_EQ(frame.shown(), LoadingFrame::Kind::NoImage);
    EXPECT_EQ(std::count(frame.history().begin(), frame.history().end(), "noimg 1"), 2);
}

}  // namespace
}  // namespace kh::test
