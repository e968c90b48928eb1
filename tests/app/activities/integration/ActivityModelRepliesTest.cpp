// The activity models with the production adder and the production reply
// table: the login replies set the server-open clock, the switches and the
// dots, the home port's ports read the flags, the main tick's first-recharge
// request goes out once, and a later list rewrites only what it names.

#include <gtest/gtest.h>

#include "../ActivityModelTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "ContestsFake.h"
#include "TickRowRun.h"
#include "FeatureWorld.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/base/CanUseSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/base/YYActivitySystem.h"
#include "app/home/BaseUI.h"
#include "app/ports/activities/ActivityCalendar.h"
#include "app/ports/activities/ActivitySwitches.h"

namespace kh::test {
namespace {

FeatureWorldOptions activityOptions() {
    FeatureWorldOptions o;
    o.families = families::activities();
    o.storeAndBridge = true;
    o.afterModels = [](ModuleSet& set) { set.add<ModelManager>(); };
    o.features = [](ModuleSet& set) {
        // The tips' rob-gold mark goes on to the global arena.
        ContestsFake::bindIn(set);
        set.add<GlobalAreanSystem>();
        set.add<CanUseSystem>();  // the tips' flags
        set.add<BaseUIState>();   // the home-port screen's state, whose dots the tips redraw
        addActivityModelModules(set);
        YYActivitySystem::instance().init();
    };
    return o;
}

class ActivityModelReplies : public ::testing::Test {
protected:
    ActivityModelReplies() : w(std::make_unique<engine::HeadlessBackend>(), activityOptions()) {
        // A device five hours west of UTC, the server at UTC+8.
        ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(-5 * 3600));
        ServerClock::instance().setTimeZone(kServerZone);
        ServerClock::instance().setServerTime(serverLocal(2026, 5, 4, 9, 59, 59));
    }
    msg::DseFuncSwich switches(std::vector<int> ids, long long start, long long end) {
        msg::DseFuncSwich m;
        for (int id : ids) addSwitchRow(m, id, start, end);
        return m;
    }
    FeatureWorld w;
};

TEST_F(ActivityModelReplies, TheServerOpenTimeIsKeptRawAndHandedOutShifted) {
    const long long open = serverLocal(2026, 5, 1);
    msg::DseStartServerActivity m;
    auto* r = m.add_startserveractivity();
    r->set_id(3);
    r->set_starttime(static_cast<int>(open));
    w.deliver(m);
    auto& clock = ActivitySystem::instance();
    EXPECT_EQ(clock.getServerStartRaw(), open);
    EXPECT_EQ(serverOpenedAt(), clock.getServerStartTime()) << "the other features' day gates read the same time";
    EXPECT_EQ(ServerClock::instance().getServerTime() - *clock.getServerStartTime(),
              ServerClock::instance().getOldServerTime() - open)
        << "the shifted form sits on the shifted clock's scale";
    EXPECT_EQ(clock.daysOpen(), 3);
    EXPECT_TRUE(ports::ActivityCalendar::get().getStartTime());

    w.deliver(msg::DseStartServerActivity());
    EXPECT_EQ(clock.getServerStartRaw(), open) << "an empty list changes nothing";
}

TEST_F(ActivityModelReplies, SwitchListsOpenTheModelsTheHomePortReads) {
    const long long now = ServerClock::instance().getOldServerTime();
    EXPECT_FALSE(ActivityFlags::instance().isOpen(72));
    w.deliver(switches({72, 35}, now - 60, now + 86400));
    EXPECT_TRUE(ActivityFlags::instance().isOpen(72)) << "the download offer's activity";
    EXPECT_TRUE(ports::ActivitySwitches::get().getSopzkIsOpenFlag());
}

TEST_F(ActivityModelReplies, TheTipsMessageLightsTheDots) {
    // The events that keep marks of the tips too.
    w.modules->add<ActivityCSYXSystem>();
    w.modules->add<ActivityJXTZSystem>();
    msg::DseActiveTips m;
    m.mutable_functips()->set_luckywheel(true);
    m.set_limitspyaward(true);
    w.deliver(m);
    auto& dots = ActivityRedDots::instance();
    EXPECT_TRUE(dots.getTipList(14));
    EXPECT_TRUE(dots.getTipList(103));
    EXPECT_TRUE(dots.getTipList(119)) << "today's limit-challenge mark is not written";
}

TEST_F(ActivityModelReplies, TheFirstRechargeDataIsAskedForOnceInsideItsWindow) {
    const long long ten = serverLocal(2026, 5, 4, 10);
    w.deliver(switches({41}, ten, serverLocal(2026, 5, 4, 20)));
    w.clearSent();
    auto tick = [] { ASSERT_TRUE(runTickRow("YYActivitySystem.SCHLteshuchuli")); };
    tick();
    EXPECT_EQ(w.sentCount("DceActivityData"), 0) << "09:59:59";
    ServerClock::instance().setServerTime(ten);
    tick();
    tick();
    EXPECT_EQ(w.sentCount("DceActivityData"), 1);
    w.deliver(switches({41}, ten, serverLocal(2026, 5, 5, 20)));
    tick();
    EXPECT_EQ(w.sentCount("DceActivityData"), 1) << "none follows in the same login";
}

// Between two lists (a reconnect's burst before its lists arrive) the home
// port's tick runs the pass on the kept lists, which open what they opened.
// A new old-style list replaces the kept one; an id the new lists do not name
// keeps the flag the last list gave it.
TEST_F(ActivityModelReplies, ANewListRewritesWhatItNamesAndKeepsTheRest) {
    const long long now = ServerClock::instance().getOldServerTime();
    w.deliver(switches({35, 41}, now - 60, now + 86400));
    msg::DseFuncSwitchNew grouped;
    auto* row = grouped.add_funcswitchnew();
    row->set_group(53);
    row->set_enable(true);
    row->set_start_time(static_cast<int>(now - 60));
    row->set_end_time(static_cast<int>(now + 86400));
    for (auto* text : {row->mutable_day(), row->mutable_channel(), row->mutable_region(), row->mutable_plat()})
        *text = "-1";
    w.deliver(grouped);
    auto& flags = ActivityFlags::instance();
    ASSERT_TRUE(flags.isOpen(35) && flags.isOpen(41) && flags.isOpen(53));

    ModelManager::instance().updateOnline();  // the tick, before new lists
    EXPECT_TRUE(flags.isOpen(35) && flags.isOpen(41) && flags.isOpen(53));

    auto next = switches({41, 35}, now - 60, now + 86400);
    next.set_enable(1, false);
    w.deliver(next);
    w.deliver(msg::DseFuncSwitchNew());
    ModelManager::instance().updateOnline();
    EXPECT_TRUE(flags.isOpen(41));
    EXPECT_FALSE(flags.isOpen(35)) << "the new list switches it off";
    EXPECT_TRUE(flags.isOpen(53)) << "named by no list since, it keeps its state";
}

}  // namespace
}  // namespace kh::test
