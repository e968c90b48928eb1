// The login family: the DseUserData hub and its gates, the red dots, the
// clock and the feature switches fed from the login and the clock.

#include <array>
#include <functional>
#include <stdexcept>

#include "../../base/ReplyFixture.h"
#include "TableFiles.h"
#include "TempDir.h"
#include "app/base/AppEnvironment.h"
#include "app/base/CanUseSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/ports/home/BASE_ENTER.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "../../base/ReplyFixture.h"
#include "app/activities/ActivityModules.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/home/BaseUI.h"
#include "app/home/MainSystem.h"
#include "app/base/TutorialManager.h"
#include "app/shell/core/Channels.h"
#include "app/models/PlayerDataEvents.h"
#include "ChannelLog.h"
#include "login.pb.h"
#include "platform/KeyValueStore.h"
#include "SceneNeedsFake.h"

namespace kh::test {
namespace {

msg::DseUserData userData(int level, int regDays = 30) {
    msg::DseUserData m;
    m.set_name("Admiral");
    m.set_level(level);
    m.set_regdaycount(regDays);
    m.set_gold("12345678901");
    m.set_oil(80);
    m.set_head(102);
    m.set_camp(1);
    m.set_channel(3);
    return m;
}

// The level the first arrival's requests are gated on: the full assault
// opens at 30.
void gateLevels(TableFiles& tables) {
    tables.file("fulllevel.txt", "1\t1\t30\t200\t0\t0\t0\n");
}

// The home port's replies with the scene system below them, the state the
// home-port screen keeps and the main tick, as the client adds them.
struct HomeReplyWorld : ReplyWorld {
    HomeReplyWorld() : ReplyWorld(families::home()) {
        addFeatureScenes(set);
        set.add<BaseUIState>();
        set.add<MainSystem>();
    }
};

class HubTest : public ::testing::Test {
protected:
    HubTest() { gateLevels(tables); }
    // Whether the main tick's loops run (the first arrival of a commander past
    // the demo starts them).
    bool ticking() const { return MainSystem::instance().started(); }
    HomeReplyWorld w;
    TableFiles tables{w.set};
};

TEST_F(HubTest, ALevelOnePlayerStartsTheDemoAndNotTheHomePort) {
    int& base = w.countEvent<EventDefines::BASE_ENTER>();
    w.deliver(userData(1));
    EXPECT_EQ(base, 0);
    EXPECT_FALSE(ticking());
    EXPECT_EQ(w.sentCount("DceCenterRecovery"), 0);
    EXPECT_TRUE(TutorialManager::instance().first);
    // The tutorial hears the new commander: it resets the demo's video flags
    // and starts the demo (its side is tested with the demo).
    EXPECT_TRUE(w.tutorial->has("NewCommanderArrived"));
    EXPECT_TRUE(MainSystem::instance().inited);
}

TEST_F(HubTest, AHigherPlayerEntersTheHomePortOnceAndASecondArrivalOnlyRefreshes) {
    int& base = w.countEvent<EventDefines::BASE_ENTER>();
    int& userEvent = w.countEvent<EventDefines::EVENT_REFERSH_USERDATA>();
    w.deliver(userData(2));
    EXPECT_EQ(base, 1);
    EXPECT_TRUE(ticking());
    EXPECT_EQ(w.sentCount("DceCenterRecovery"), 1);
    EXPECT_EQ(PlayerOptData::instance().getName(), "Admiral");

    w.clearSent();
    ChannelLog taken;
    taken.hear<FirstPlayerDataTaken>();
    auto again = userData(3);
    again.set_name("Rear Admiral");
    w.deliver(again);
    EXPECT_EQ(base, 1) << "the home port is entered once per process";
    EXPECT_TRUE(w.sent().empty()) << "a second arrival sends none of the first-arrival requests";
    EXPECT_TRUE(taken.names().empty()) << "nor tells the modes to ask for theirs";
    EXPECT_FALSE(w.logged("MainSystem: init called again")) << "a second arrival starts nothing again";
    EXPECT_EQ(PlayerOptData::instance().getName(), "Rear Admiral");
    EXPECT_EQ(PlayerOptData::instance().getLevel(), 3);
    EXPECT_EQ(userEvent, 2) << "every arrival is told";
}

// The gold comes as text and is shown as a whole number, the camp numbers
// its portraits: a gold outside 0..10^15 (one far beyond any integer type
// once made one) or a camp outside the three (0: none yet) leaves the player
// as the last arrival left it, and the log names the message and the field.
TEST_F(HubTest, ANumberOutsideItsRangeLeavesThePlayerAsItWas) {
    struct Case {
        std::function<void(msg::DseUserData&)> damage;
        std::string logged;
    };
    const std::string huge(46, '5');
    const std::vector<Case> cases = {
        {[&](msg::DseUserData& m) { m.set_gold(huge); }, "gold " + huge.substr(0, 32) + " is outside 0..1000000000000000"},
        {[](msg::DseUserData& m) { m.set_gold("-1"); }, "gold -1 is outside 0..1000000000000000"},
        {[](msg::DseUserData& m) { m.set_gold("1e400"); }, "gold 1e400 is outside 0..1000000000000000"},
        {[](msg::DseUserData& m) { m.set_camp(39845872); }, "camp 39845872 is outside 0..3"},
        {[](msg::DseUserData& m) { m.set_camp(-1); }, "camp -1 is outside 0..3"},
    };
    w.deliver(userData(2));
    ASSERT_EQ(PlayerOptData::instance().getGold(), 12345678901.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        auto again = userData(3);
        again.set_name("Rear Admiral");
        c.damage(again);
        w.deliver(again);
        EXPECT_EQ(PlayerOptData::instance().getGold(), 12345678901.0);
        EXPECT_EQ(PlayerOptData::instance().getCamp(), 1);
        EXPECT_EQ(PlayerOptData::instance().getName(), "Admiral");
        EXPECT_TRUE(w.logged("DseUserData: " + c.logged + "; the message is not used"));
    }
}

// The home port's own requests follow their gates, and the modes are told the
// data is taken (with the level) after the day's recharge request; the
// home port asks nothing of its own after them.
TEST(Hub, TheFirstArrivalRequestsFollowTheirGates) {
    struct Case {
        int level;
        int regDays;
        std::vector<std::string> sent;  // the home port's requests, in order
    };
    const std::vector<Case> cases = {
        {2, 15, {"DceCenterRecovery"}},
        {2, 14, {"DceCenterRecovery", "DceRechargeSevenDayRequestData"}},
        {40, 30, {"DceCenterRecovery"}},
        {140, 10, {"DceCenterRecovery", "DceRechargeSevenDayRequestData"}},
    };
    for (const auto& c : cases) {
        HomeReplyWorld world;
        TableFiles tables{world.set};
        gateLevels(tables);
        std::vector<int> levels;
        std::vector<std::string> sentBefore;
        Subscription heard;
        listen<FirstPlayerDataTaken>(heard, [&](const FirstPlayerDataTaken& t) {
            levels.push_back(t.level);
            sentBefore = world.sent();
        });
        world.deliver(userData(c.level, c.regDays));
        EXPECT_EQ(levels, std::vector<int>{c.level}) << "level " << c.level << ", day " << c.regDays;
        EXPECT_EQ(sentBefore, c.sent) << "level " << c.level << ", day " << c.regDays;
        EXPECT_EQ(world.sent(), c.sent) << "level " << c.level << ", day " << c.regDays;
        world.clearSent();
        world.deliver(userData(c.level, c.regDays));
        EXPECT_TRUE(world.sent().empty()) << "second arrival, level " << c.level;
        EXPECT_EQ(levels.size(), 1u) << "second arrival, level " << c.level;
    }
}

TEST_F(HubTest, AFailingStepIsLoggedAndTheHomePortStillStarts) {
    w.set.add<GlobalSystem>();
    w.set.add<AppEnvironment>().post = [](const std::string&, std::function<void(int, const std::string&)>) {
        throw std::runtime_error("no beacon");
    };
    int& base = w.countEvent<EventDefines::BASE_ENTER>();
    int& userEvent = w.countEvent<EventDefines::EVENT_REFERSH_USERDATA>();
    ChannelLog taken;
    taken.hear<FirstPlayerDataTaken>();
    w.deliver(userData(10));
    EXPECT_TRUE(w.logged("no beacon"));
    EXPECT_TRUE(ticking());
    EXPECT_EQ(base, 1);
    EXPECT_EQ(w.sentCount("DceCenterRecovery"), 1);
    EXPECT_EQ(taken.names().size(), 1u) << "the modes are still told to ask for their data";
    EXPECT_EQ(userEvent, 1);
}

// The features' once-only steps of the login (the navy supply's day, a new
// player's silent recharge-every-day request) hear the first arrival alone.
TEST_F(HubTest, TheFirstArrivalIsToldOnce) {
    int& first = w.countEvent<FirstPlayerDataArrived>();
    w.deliver(userData(5));
    EXPECT_EQ(first, 1);
    w.deliver(userData(5));
    EXPECT_EQ(first, 1) << "a second arrival is no first";
}

TEST(ActiveTips, EveryArrivalSetsEveryMarkAnewAndRedrawsTheDots) {
    HomeReplyWorld w;
    // The activities and the events that keep marks of the tips too.
    addActivityModelModules(w.set);
    w.set.add<ActivityCSYXSystem>();
    w.set.add<ActivityJXTZSystem>();
    w.set.add<GlobalAreanSystem>();  // the rob-gold mark is the global arena's
    int& uiFlag = w.countEvent<EventDefines::EVENT_MAIN_UI_FALG>();
    msg::DseActiveTips tips;
    tips.set_activity(true);
    tips.set_spy(true);
    tips.set_rush_hour(true);
    tips.set_recovery(true);
    tips.set_airplanestage(true);
    tips.set_limitchallenge(true);
    w.deliver(tips);
    auto& f = CanUseSystem::instance();
    EXPECT_TRUE(f.getActivityUseFlag());
    EXPECT_TRUE(f.getShopUseFlag());
    EXPECT_TRUE(f.getrushhourFlag());
    EXPECT_TRUE(f.getRetrieveFlag());
    EXPECT_TRUE(f.getAirplanestageFlag());
    EXPECT_FALSE(f.getGuardUseFlag());
    EXPECT_EQ(uiFlag, 1);

    w.deliver(msg::DseActiveTips{});  // a push without fields clears every mark
    EXPECT_FALSE(f.getActivityUseFlag());
    EXPECT_FALSE(f.getShopUseFlag());
    EXPECT_FALSE(f.getRetrieveFlag());
}

TEST(ClockReplies, HeartbeatNewDayGuideStepStartTimeAndBroadcast) {
    HomeReplyWorld w;
    addActivityModelModules(w.set);  // the activities' dots, which a new day recomputes
    ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(0));
    ServerClock::instance().setTimeZone(8);
    msg::DseHeartbeat beat;
    beat.set_time(1'700'000'100);
    w.deliver(beat);
    EXPECT_EQ(ServerClock::instance().getOldServerTime(), 1'700'000'100);
    msg::DseNewDay day;
    day.set_time(1'700'086'400);
    w.deliver(day);
    EXPECT_EQ(ServerClock::instance().getOldServerTime(), 1'700'086'400);

    TutorialManager::instance().isSocket = true;
    TutorialManager::instance().ticks = 3;
    msg::DseGuideStep guide;
    guide.set_guidestep(17);
    w.deliver(guide);
    EXPECT_FALSE(TutorialManager::instance().isSocket);
    EXPECT_EQ(TutorialManager::instance().ticks, 0);
    EXPECT_EQ(PlayerOptData::instance().getGuidestep(), 17);

    w.deliver(msg::DseStartServerActivity{});
    EXPECT_FALSE(serverOpenedAt().has_value()) << "an empty list changes nothing";
    msg::DseStartServerActivity start;
    start.add_startserveractivity()->set_starttime(1'690'000'000);
    start.add_startserveractivity()->set_starttime(1'600'000'000);
    w.deliver(start);
    EXPECT_EQ(ServerClock::instance().getServerOpenRaw(), 1'690'000'000) << "only the first entry counts";
    EXPECT_EQ(serverOpenedAt(), 1'690'000'000 + 8 * 3600) << "the day gates read it on the shifted scale";
}

// A switch model that records its state.
struct Switch : SwitchModel {
    bool on = false;
    bool isOnline() const override { return on; }
    void online(bool) override { on = true; }
    void offline(bool) override { on = false; }
};

TEST(FeatureSwitches, AreJudgedWithTheServerClockAndTheLoginsChannelRegionAndPlayerChannel) {
    // 2023-11-15 06:13:20 UTC is a Wednesday; at zone +8 it is 14:13 on the server.
    const long long now = 1'700'028'800;
    struct Case {
        const char* what;
        std::string plat, nid, channel, day;
        long long start, end;
        bool on;
    };
    const std::vector<Case> cases = {
        {"all filters match", "1", "7", "3", "3", now - 60, now + 60, true},
        {"another login channel", "2", "7", "3", "-1", now - 60, now + 60, false},
        {"another region", "1", "8", "3", "-1", now - 60, now + 60, false},
        {"another player channel", "1", "7", "4", "-1", now - 60, now + 60, false},
        {"another weekday", "1", "7", "3", "4", now - 60, now + 60, false},
        {"the window has not begun", "-1", "-1", "-1", "-1", now + 60, now + 120, false},
        {"the window has ended", "-1", "-1", "-1", "-1", now - 120, now - 1, false},
        {"the clock is at the window's end", "-1", "-1", "-1", "-1", now - 120, now, true},
    };
    for (const auto& c : cases) {
        HomeReplyWorld w;
        w.set.add<StartupGlobals>().LOGIN_CHANNEL = 1;
        IODefines::instance().region = "7";
        ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(0));
        ServerClock::instance().setTimeZone(8);
        PlayerOptData::instance().setServerTime(now);
        w.deliver(userData(5));  // player channel group 3
        auto sw = std::make_shared<Switch>();
        ModelManager::instance().registerModel(41, sw);
        msg::DseFuncSwich list;
        list.add_index(41);
        list.add_enable(true);
        list.add_start_time(static_cast<int>(c.start));
        list.add_end_time(static_cast<int>(c.end));
        list.add_day(c.day);
        list.add_plat(c.plat);
        list.add_nid(c.nid);
        list.add_channel(c.channel);
        w.deliver(list);
        EXPECT_EQ(sw->on, c.on) << c.what;
    }
}

TEST(FeatureSwitches, TheHubJudgesTheStoredListAgainAtTheNewServerTime) {
    HomeReplyWorld w;
    ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(0));
    PlayerOptData::instance().setServerTime(1'700'000'000);
    auto sw = std::make_shared<Switch>();
    ModelManager::instance().registerModel(41, sw);
    msg::DseFuncSwich list;
    list.add_index(41);
    list.add_enable(true);
    list.add_start_time(1'700'000'100);
    list.add_end_time(1'700'000'200);
    list.add_day("-1");
    list.add_plat("-1");
    list.add_nid("-1");
    list.add_channel("-1");
    w.deliver(list);
    EXPECT_FALSE(sw->on);
    msg::DseHeartbeat beat;
    beat.set_time(1'700'000'150);
    w.deliver(beat);
    w.deliver(userData(5));
    EXPECT_TRUE(sw->on) << "the window opened by the time of the user data";
}

}  // namespace
}  // namespace kh::test
